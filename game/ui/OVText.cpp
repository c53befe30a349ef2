/*
 * Runs each string given to SetText through one optional parser shared by the current world,
 * stores the result in the base Text and, if asked, resizes rectangles to it. Awake numbers the
 * widget, looks up its key in the language table and shows the initial text, unless SetText has
 * already run.
 */
#include "game/ui/OVText.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LanguageManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

namespace {
struct TextState
{
    OVText::Parser parser;
    // Incremented before use, so the first id is 1 and 0 marks a widget that has not woken.
    long long nextId = 0;
};
TextState& State()
{
    return engine::World::Current().Get<TextState>();
}
} // namespace

OVText::Parser& OVText::ParserFunc()
{
    return State().parser;
}
void OVText::RegisterTextParser(Parser parser)
{
    State().parser = std::move(parser);
}

void OVText::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Text::Deserialize(fields, context);
    bNeedInitText = fields.value("bNeedInitText", bNeedInitText);
    m_lanText = fields.value("m_lanText", m_lanText);
    m_textKey = fields.value("m_textKey", m_textKey);
    isAutoLayout = fields.value("isAutoLayout", isAutoLayout);
    isWidthVariable = fields.value("isWidthVariable", isWidthVariable);
    maxWidth = fields.value("maxWidth", maxWidth);
    widthSpace = fields.value("widthSpace", widthSpace);
    heightSpace = fields.value("heightSpace", heightSpace);
    if (auto it = fields.find("obj"); it != fields.end() && it->is_string())
    {
        obj = context.Find(it->get<std::string>());
    }
}

void OVText::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    Text::CopyTo(copy, map);
    // A clone of an entry template shows its text in the player's language as the template does.
    auto& d = static_cast<OVText&>(copy);
    d.bNeedInitText = bNeedInitText;
    d.m_lanText = m_lanText;
    d.m_textKey = m_textKey;
}

void OVText::Awake()
{
    m_id = ++State().nextId;
    if (!m_textKey.empty())
    {
        // The lookup comes before the display, so the parser gets the translated text, not the
        // key.
        m_lanText = LanguageManager::Instance().Text(m_textKey, m_lanText);
    }
    if (!m_lanText.empty() && bNeedInitText)
    {
        SetText(m_lanText);
    }
}

void OVText::SetText(std::string value)
{
    // With no parser registered the function is empty and the text passes unchanged.
    if (auto& parser = ParserFunc())
    {
        value = parser(value);
    }
    Text::SetText(std::move(value));
    if (isAutoLayout)
    {
        autoLayout();
    }
    // Clearing this makes a text set before Awake survive it, where the initial text would
    // otherwise replace it.
    bNeedInitText = false;
}

void OVText::autoLayout()
{
    auto* rt = engine::ui::RectTransform::Of(&GetGameObject());
    float width = 0.0f;
    float height = 0.0f;
    if (isWidthVariable)
    {
        width = PreferredWidth();
        if (maxWidth > 0)
        {
            // The cap comes before the spacing: preferred 300, maxWidth 200 and widthSpace 20 give
            // 220. A maxWidth of 0 or less means no cap.
            width = std::min(width, maxWidth);
        }
        width += widthSpace;
        // Set before the height is read, so that text wrapping at this width is measured
        // correctly.
        rt->SetSizeWithCurrentAnchors(0, width);
        height = PreferredHeight() + heightSpace;
        rt->SetSizeWithCurrentAnchors(1, height);
    }
    else
    {
        // With a fixed width the text's own rectangle stays as it is; this width serves only obj.
        width = rt->Size().x + widthSpace;
    }
    if (engine::GameObject* o = obj.Get())
    {
        auto* ort = engine::ui::RectTransform::Of(o);
        ort->SetSizeWithCurrentAnchors(0, width);
        // Measured again because height is still 0 in the fixed-width case.
        ort->SetSizeWithCurrentAnchors(1, PreferredHeight() + heightSpace);
    }
}

} // namespace Com::Orvane::Core
