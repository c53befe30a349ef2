#include "game/board/BoardGuide.h"

#include "engine/core/World.h"
#include "game/board/CarParkController.h"
#include "game/player/PlayerInfoModel.h"

BoardGuide& BoardGuide::Instance()
{
    return engine::World::Current().Get<BoardGuide>();
}

bool BoardGuide::IsFirstGuideRunning()
{
    return Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance().IsFristGuideOver() == 0;
}

bool BoardGuide::IsDragStep()
{
    return Instance().isDrag;
}

bool BoardGuide::TakeDrop(CarParkController& source, engine::GameObject* hit)
{
    auto& guide = Instance();
    if (!guide.isDrag || guide.dragSource.Get() != &source || !guide.onDrop)
    {
        return false;
    }
    if (!guide.onDrop(source, hit))
    {
        source.BackToSlot();
    }
    return true;
}
