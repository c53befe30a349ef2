/*
 * Turns the recorded offline start into whole elapsed seconds, and those into a yes or no and a
 * coin amount. Both public answers go through SecondsAway and work from the current clock on each
 * call, so two calls made at different moments can differ. A start that cannot be used ends as not
 * due and as a default amount.
 */
#include "game/modules/offline/OfflineModel.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/core/TimeUtils.h"
#include "game/economy/Economy.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::Offline {

using Core::Utils::AlphasInt;
using Core::Utils::TimeUtils;
using Player::PlayerInfoModel;

namespace {
constexpr int64_t kMinutesDue = 2;
} // namespace

OfflineModel& OfflineModel::Instance()
{
    return engine::World::Current().Get<OfflineModel>();
}

std::optional<int64_t> OfflineModel::SecondsAway(bool logEmpty) const
{
    std::string start = PlayerInfoModel::Instance().RoleOfflineTime();
    if (start.empty())
    {
        if (logEmpty)
        {
            Core::OVDebug::Log("时间为空");
        }
        return std::nullopt;
    }
    auto then = TimeUtils::DateTimeStr2DateTime(start);
    if (!then)
    {
        Core::OVDebug::Log("OFFLINE: offline start \"" + start + "\" is not a time; nothing is paid");
        return std::nullopt;
    }
    double seconds = TimeUtils::Now().SecondsSince(*then);
    // Tested before the cast, because -0.5 would truncate to 0 and pass as a valid time away.
    if (seconds < 0.0)
    {
        Core::OVDebug::Log("OFFLINE: offline start " + start + " lies ahead of the clock; nothing is paid");
        return std::nullopt;
    }
    // Fractions of a second are not counted.
    return static_cast<int64_t>(seconds);
}

bool OfflineModel::OfflineTime() const
{
    auto seconds = SecondsAway(false);
    // Integer division drops the partial minute: 119 seconds give 1 and are not due, 120 give 2
    // and are.
    return seconds && *seconds / 60 >= kMinutesDue;
}

AlphasInt OfflineModel::OfflineEarnings() const
{
    auto seconds = SecondsAway(true);
    if (!seconds)
    {
        return AlphasInt();
    }
    double hours = static_cast<double>(*seconds) / 3600.0;
    auto& player = PlayerInfoModel::Instance();
    return Economy::Economy::OfflinePay(hours, player.HeroProfit(), player.OfflineRewardAddition());
}

} // namespace Com::Orvane::Scripts::Module::Offline
