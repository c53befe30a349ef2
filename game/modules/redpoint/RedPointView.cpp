/*
 * Shows a badge on its parent node and keeps it wobbling while it is visible. Awake takes the
 * parent's name, registers the badge with RedPointDefinition under it and starts in the state that
 * registration answers; later SetShown switches the dot, while OnEnable and OnDisable follow the
 * node. Two endless tweens, one turning and one scaling, are the state these methods share:
 * starting a wobble first stops the old pair, and hiding, disabling or destroying the badge ends
 * it.
 */
#include "game/modules/redpoint/RedPointView.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/OVDebug.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::RedPoint {

namespace {

constexpr float kRotateZ = 20.0f;
constexpr float kRotateSeconds = 0.25f;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.1f;

} // namespace

void RedPointView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    if (auto* n = context.Find(fields.value("dot", std::string("."))))
    {
        m_dot = n;
    }
    std::string textPath = fields.value("descText", std::string());
    if (auto* n = textPath.empty() ? nullptr : context.Find(textPath))
    {
        descText = n->GetComponent<engine::ui::Text>();
    }
    startRotateZ = fields.value("startRotateZ", startRotateZ);
}

RedPointView* RedPointView::Attach(engine::GameObject* button)
{
    auto* node = engine::World::Current().GetResources().Instantiate(TemplatePath, button);
    return node ? node->GetComponent<RedPointView>() : nullptr;
}

// Without a bound dot the badge's own node is the one switched, so hiding it also deactivates the
// node this component sits on.
engine::GameObject* RedPointView::Dot() const
{
    engine::GameObject* dot = m_dot.Get();
    return dot ? dot : &GetGameObject();
}

void RedPointView::Awake()
{
    parent = GetGameObject().Parent();
    if (!parent)
    {
        Core::OVDebug::Warning("REDPOINT: badge '" + GetGameObject().Name() +
                               "' has no parent node to name it; it stays unregistered");
        // m_name is still empty here, and OnDestroy reads that as never registered.
        return;
    }
    m_name = parent->Name();
    // The dot may hide before its text child wakes up; the text takes its template words now, so a
    // badge shown later without new words still reads right.
    if (auto* ov = dynamic_cast<Core::OVText*>(descText.Get());
        ov && ov->bNeedInitText && !ov->m_lanText.empty())
    {
        ov->SetText(ov->m_lanText);
    }
    // Registering may apply a waiting text, so it has to come after the template words above, or
    // they would overwrite it.
    SetShown(RedPointDefinition::Instance().AddRedPoint(m_name, this));
}

void RedPointView::OnEnable()
{
    // A badge switched on while its page was inactive got no tweens from SetShown; its wobble
    // starts here.
    if (IsShown())
    {
        StartWobble();
    }
}

void RedPointView::OnDisable()
{
    StopWobble();
}

void RedPointView::OnDestroy()
{
    StopWobble();
    // Found, not made: at the end of a run the world may already have let the definition go.
    auto* points = GetGameObject().GetWorld().Find<RedPointDefinition>();
    if (points && !m_name.empty())
    {
        points->RemoveRedPoint(m_name, this);
    }
}

void RedPointView::SetShown(bool shown)
{
    // The switch comes before the test below, because when the dot is the badge's own node it
    // decides what IsActiveAndEnabled answers.
    Dot()->SetActive(shown);
    if (shown && IsActiveAndEnabled())
    {
        StartWobble();
    }
    else
    {
        StopWobble();
    }
}

bool RedPointView::IsShown() const
{
    // This is the dot's own flag, whatever its parents' state, so a badge on a closed page still
    // counts as shown.
    return Dot()->ActiveSelf();
}

void RedPointView::SetDesc(const std::string& desc)
{
    if (auto* text = descText.Get())
    {
        // The game's text runs its translator; a plain text takes the words as they are.
        if (auto* ov = dynamic_cast<Core::OVText*>(text))
        {
            ov->SetText(Core::LanguageManager::Instance().TableText(desc));
        }
        else
        {
            text->SetText(Core::LanguageManager::Instance().TableText(desc));
        }
    }
}

// Gives the words now in the text widget, which may differ from what SetDesc was passed because
// that goes through the language table; empty without a text child.
std::string RedPointView::Desc() const
{
    auto* text = descText.Get();
    return text ? text->text() : std::string();
}

void RedPointView::StartWobble()
{
    StopWobble();
    engine::GameObject* dot = Dot();
    auto& tweens = dot->GetWorld().Get<engine::Tweens>();
    // The pose is put back first, so a restart in mid-swing does not take a half-turned, shrunken
    // dot as its starting point. By default the dot then swings from -20 to 20 degrees and back,
    // 0.25 seconds each way, while its scale moves between 1 and 0.9.
    dot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, startRotateZ});
    dot->GetTransform().SetLocalScale(glm::vec3(1.0f));
    m_rotateTween = tweens.LocalRotate(dot, {0.0f, 0.0f, kRotateZ}, kRotateSeconds);
    m_rotateTween->SetLoops(-1, engine::LoopType::Yoyo);
    m_scaleTween = tweens.Scale(dot, kPulseScale, kPulseSeconds);
    m_scaleTween->SetLoops(-1, engine::LoopType::Yoyo);
}

void RedPointView::StopWobble()
{
    for (auto* tween : {&m_rotateTween, &m_scaleTween})
    {
        if (*tween)
        {
            (*tween)->Kill();
            // Dropping the pointer lets a second stop, such as OnDestroy after OnDisable, find
            // nothing left to kill.
            tween->reset();
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::RedPoint
