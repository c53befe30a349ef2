/*
 * Edits a UTF-8 string through its code points. The caret and the character limit count code
 * points, not bytes, so each edit decodes m_text, changes the array and encodes it again. Edits
 * store the text and caret first, then refresh the visible texts with ShowText, then raise
 * onValueChanged, so a listener sees the finished state. Focus is not stored here: it is whatever
 * object the world's EventSystem has selected.
 */
#include "engine/ui/InputField.h"
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void InputField::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Selectable::Deserialize(fields, context);
    characterLimit = fields.value("characterLimit", characterLimit);
    for (auto [key, ref] :
         {std::pair{"textComponent", &textComponent}, std::pair{"placeholder", &placeholder}})
    {
        if (auto it = fields.find(key); it != fields.end() && it->is_string())
        {
            // A name that finds no node leaves the reference as it was.
            if (GameObject* node = context.Find(it->get<std::string>()))
            {
                *ref = node->GetComponent<Text>();
            }
        }
    }
    // Assigned directly, so loading raises no onValueChanged. ShowText comes after the references
    // are resolved, since it writes to them.
    m_text = fields.value("text", m_text);
    m_caret = Length();
    ShowText();
}

int InputField::Length() const
{
    return static_cast<int>(DecodeUtf8(m_text).size());
}

void InputField::ShowText()
{
    if (Text* t = textComponent.Get())
    {
        t->SetText(m_text);
    }
    if (Text* p = placeholder.Get())
    {
        // The placeholder shows only while the text is empty.
        p->SetEnabled(m_text.empty());
    }
}

void InputField::SetText(std::string value)
{
    auto cps = DecodeUtf8(value);
    if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit)
    {
        // Cutting code points rather than bytes never splits a multi-byte character.
        cps.resize(static_cast<size_t>(characterLimit));
    }
    std::string clean;
    for (uint32_t cp : cps)
    {
        AppendUtf8(clean, cp);
    }
    // Compared after the cut: with a limit of 5 and "abcde" held, setting "abcdefg" changes
    // nothing and raises no event.
    bool changed = clean != m_text;
    m_text = std::move(clean);
    // The caret stays where it was unless the new text is shorter.
    m_caret = std::min(m_caret, Length());
    ShowText();
    if (changed)
    {
        onValueChanged.Invoke(m_text);
    }
}

void InputField::SetCaretPosition(int caret)
{
    m_caret = std::clamp(caret, 0, Length());
}

bool InputField::IsFocused() const
{
    auto* es = GetGameObject().GetWorld().Find<EventSystem>();
    return es && es->Selected() == &GetGameObject();
}

void InputField::Select()
{
    if (IsInteractable())
    {
        GetGameObject().GetWorld().Get<EventSystem>().SetSelected(&GetGameObject());
        m_caret = Length();
    }
}

void InputField::InsertText(const std::string& utf8)
{
    if (!IsInteractable())
    {
        return;
    }
    auto cps = DecodeUtf8(m_text);
    auto add = DecodeUtf8(utf8);
    // Control characters (newlines of a paste) do not belong in a one-line field.
    add.erase(std::remove_if(add.begin(), add.end(), [](uint32_t c) { return c < 0x20 || c == 0x7F; }),
              add.end());
    if (characterLimit > 0)
    {
        // With a limit of 10 and 8 characters held, a paste of 5 keeps its first 2. The max
        // matters when the text is already over the limit: a negative room would become a huge
        // size_t.
        size_t room = static_cast<size_t>(std::max(0, characterLimit - static_cast<int>(cps.size())));
        add.resize(std::min(room, add.size()));
    }
    if (add.empty())
    {
        return;
    }
    // Relies on the caret lying between 0 and the decoded length, which the other methods
    // maintain.
    cps.insert(cps.begin() + m_caret, add.begin(), add.end());
    m_caret += static_cast<int>(add.size());
    std::string out;
    for (uint32_t cp : cps)
    {
        AppendUtf8(out, cp);
    }
    m_text = std::move(out);
    ShowText();
    onValueChanged.Invoke(m_text);
}

void InputField::Backspace()
{
    if (m_caret <= 0 || !IsInteractable())
    {
        return;
    }
    auto cps = DecodeUtf8(m_text);
    // The caret sits between characters, so the one before it has index m_caret - 1; the check
    // above rules out caret 0.
    cps.erase(cps.begin() + (m_caret - 1));
    --m_caret;
    std::string out;
    for (uint32_t cp : cps)
    {
        AppendUtf8(out, cp);
    }
    m_text = std::move(out);
    ShowText();
    onValueChanged.Invoke(m_text);
}

void InputField::Submit()
{
    onSubmit.Invoke(m_text);
    // Looked up after onSubmit has run, so a selection that a listener moved elsewhere is left
    // alone.
    if (auto* es = GetGameObject().GetWorld().Find<EventSystem>(); es && es->Selected() == &GetGameObject())
    {
        es->SetSelected(nullptr);
    }
}

void InputField::OnDeselect()
{
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& /*e*/)
{
    Select();
}

} // namespace engine::ui
