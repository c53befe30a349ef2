/*
 * Instantiates effects under a parent through one shared loader, which logs a failed load so that
 * callers only test for null. The unscaled overload also remembers its result in state held by the
 * current world, and effect() reads it back. The scaled overload leaves that state alone.
 */
#include "board/OVEffect.h"

#include "core/OVDebug.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleScaler.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace {
// The last unscaled effect, per world.
struct OVEffectState
{
    engine::Ref<engine::GameObject> effect;
};
} // namespace

engine::GameObject* OVEffect::Load(const std::string& effectName, engine::GameObject* parent)
{
    engine::GameObject* go =
        engine::World::Current().GetResources().Instantiate(PathPrefix + effectName, parent);
    if (!go)
    {
        Com::Orvane::Core::OVDebug::Error("特效加载失败：" + effectName);
    }
    return go;
}

engine::GameObject* OVEffect::CreateOVEffect(const std::string& effectName, engine::GameObject* parent,
                                             float scale)
{
    engine::GameObject* go = Load(effectName, parent);
    if (!go)
    {
        return nullptr;
    }
    auto* scaler = go->GetComponent<engine::ParticleScaler>();
    // A scaler the template already carries is reused, so a second one is not added.
    if (!scaler)
    {
        scaler = go->AddComponent<engine::ParticleScaler>();
    }
    scaler->SetScale(scale);
    return go;
}

engine::GameObject* OVEffect::CreateOVEffect(const std::string& effectName, engine::GameObject* parent)
{
    engine::GameObject* go = Load(effectName, parent);
    // A failed load leaves the earlier effect in place.
    if (go)
    {
        engine::World::Current().Get<OVEffectState>().effect = go;
    }
    return go;
}

engine::GameObject* OVEffect::effect()
{
    auto* state = engine::World::Current().Find<OVEffectState>();
    // No state yet and a destroyed effect both read as null.
    return state ? state->effect.Get() : nullptr;
}
