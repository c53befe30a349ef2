#include "game/modules/offline/OfflineClock.h"

#include "engine/core/World.h"
#include "game/core/TimeUtils.h"
#include "game/modules/offline/OfflineModel.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::Offline {

using Core::Utils::TimeUtils;

void OfflineClock::Start()
{
    // A timer on game time, not a sum of frames: a fast-forward ends its long frames where a timer
    // falls, so the record is written at the same moments as in frame-by-frame play.
    InvokeRepeating([this] { Record(); }, static_cast<float>(kInterval), static_cast<float>(kInterval));
}

void OfflineClock::Record()
{
    auto& model = OfflineModel::Instance();
    if (engine::World::Current().IsPaused() || !model.asked || model.popupShowing)
    {
        return;
    }
    auto& player = Player::PlayerInfoModel::Instance();
    auto now = TimeUtils::Now();
    // A clock set back behind the record leaves it: the time the game left still bounds what a
    // boost has left and what offline time pays.
    if (auto recorded = TimeUtils::DateTimeStr2DateTime(player.RoleOfflineTime());
        recorded && TimeUtils::GetTimeStamp(*recorded) > TimeUtils::GetTimeStamp(now))
    {
        return;
    }
    player.SetRoleOfflineTime(TimeUtils::DateTime2DateTimeStr(now));
}

} // namespace Com::Orvane::Scripts::Module::Offline
