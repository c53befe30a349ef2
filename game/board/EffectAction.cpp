/*
 * Shows a named effect under its object after a delay and destroys it after a further wait, all in
 * one routine started by DoEffect.
 */
#include "board/EffectAction.h"

#include "board/OVEffect.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

void EffectAction::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    m_EffectName = fields.value("m_EffectName", m_EffectName);
    m_DelayTime = fields.value("m_DelayTime", m_DelayTime);
    m_DeleteTime = fields.value("m_DeleteTime", m_DeleteTime);
    m_AutoPlay = fields.value("m_AutoPlay", m_AutoPlay);
}

// Runs once the creator has set the fields, on the first frame of the component.
void EffectAction::Start()
{
    DoEffect(m_EffectName);
}

void EffectAction::DoEffect(const std::string& effectName)
{
    m_EffectName = effectName;
    if (m_EffectName.empty())
    {
        return;
    }
    StartRoutine(Run());
}

engine::Routine EffectAction::Run()
{
    // Copied before the first wait, so later changes to the fields don't affect a run already
    // under way.
    std::string name = m_EffectName;
    float deleteTime = m_DeleteTime;
    co_await engine::Wait(m_DelayTime);
    engine::GameObject* effect = OVEffect::CreateOVEffect(name, &GetGameObject());
    go = effect;
    // A later run may point go at another effect, so each run keeps its own Ref and destroys only
    // what it made, if that still exists.
    engine::Ref<engine::GameObject> mine(effect);
    co_await engine::Wait(deleteTime);
    if (mine)
    {
        engine::GameObject::Destroy(mine.Get());
    }
}
