#include "game/board/BoardGuide.h"

#include "game/player/PlayerInfoModel.h"

bool BoardGuide::IsFirstGuideRunning()
{
    return Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance().IsFristGuideOver() == 0;
}

bool BoardGuide::IsDragStep()
{
    return false;
}
