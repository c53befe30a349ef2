/*
 * Answers the board's questions from the BoardGuide kept in the current world, except for the
 * first guide, which is read from the player model.
 */
#include "game/board/BoardGuide.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerInfoModel.h"

BoardGuide& BoardGuide::Instance()
{
    return engine::World::Current().Get<BoardGuide>();
}

bool BoardGuide::IsFirstGuideRunning()
{
    return Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance().IsFirstGuideOver() == 0;
}

bool BoardGuide::IsDragStep()
{
    return Instance().isDrag;
}

// The handler's result decides between Done and Missed; with no handler set, the drop is left to
// the apron.
BoardGuide::Drop BoardGuide::TakeDrop(CarParkController& source, engine::GameObject* hit)
{
    auto& guide = Instance();
    if (!guide.isDrag || guide.dragSource.Get() != &source || !guide.onDrop)
    {
        return Drop::NotTaken;
    }
    return guide.onDrop(source, hit) ? Drop::Done : Drop::Missed;
}

// Children of the step's object count as the object itself.
bool BoardGuide::TakesTap(const engine::GameObject& object)
{
    const engine::GameObject* step = Instance().tapObject.Get();
    return !step || &object == step || object.IsChildOf(step);
}
