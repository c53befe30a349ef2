/*
 * Starts named clips on the Animation found on an object or its children. A null object, or one
 * without an Animation, is skipped silently.
 */
#include "game/board/BoardAnimations.h"

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"

namespace {
engine::Animation* Find(engine::GameObject* go)
{
    return go ? go->GetComponentInChildren<engine::Animation>(true) : nullptr;
}
} // namespace

void BoardAnimations::Appear(engine::GameObject* go, const std::string& first)
{
    if (auto* anim = Find(go))
    {
        // Play has to come first, so that the fade has a clip to blend from.
        anim->Play(first);
        anim->CrossFade("stand", 1.2f);
    }
}

void BoardAnimations::CrossFade(engine::GameObject* go, const std::string& name, float seconds)
{
    if (auto* anim = Find(go))
    {
        anim->CrossFade(name, seconds);
    }
}

void BoardAnimations::Play(engine::GameObject* go, const std::string& name)
{
    if (auto* anim = Find(go))
    {
        anim->Play(name);
    }
}
