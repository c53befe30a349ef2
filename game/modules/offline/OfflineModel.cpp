/*
 * Turns the recorded offline start into a coin reward. SecondsAway gives the whole seconds since
 * that start, or nullopt, and both OfflineTime and OfflineEarnings build on it: the first answers
 * whether enough time has passed, the second turns seconds into hours, sums the table through
 * BandEarnings and applies the player's multiplier. Nothing is stored here, so each call reads the
 * clock and the player model again.
 */
#include "game/modules/offline/OfflineModel.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/core/TimeUtils.h"
#include "game/numbers/AlphasFloat.h"
#include "game/player/PlayerInfoModel.h"

#include <cmath>
#include <limits>

namespace Com::Orvane::Scripts::Module::Offline {

using Core::Utils::AlphasFloat;
using Core::Utils::AlphasInt;
using Core::Utils::TimeUtils;
using Player::PlayerInfoModel;

namespace {
// 36 = 3600 s per hour / 100 percent.
constexpr double kPercentHour = 36.0;
constexpr int64_t kMinutesDue = 2;

int64_t Truncated(double v)
{
    // A band's pay is one 64-bit step of the sum; a value past that range is held at its end.
    if (!std::isfinite(v) || v <= 0.0)
    {
        return 0;
    }
    // 9.2e18 lies just under the 64-bit maximum of about 9.223e18; casting a double beyond that
    // maximum is undefined, so it is caught before the cast.
    if (v >= 9.2e18)
    {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(v);
}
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
    // Whole minutes count: 119 s gives 1 and is not due, 120 s gives 2 and is.
    return seconds && *seconds / 60 >= kMinutesDue;
}

// With bands 0–2 h and 2–8 h, 3 hours away fill the first with 2 h and the second with 1 h. At
// profit 10 and revenue_multiple 50, the first pays 10 * 50 * 2 * 36 = 36000, half of 7200 s of
// income. Each band is truncated before it is added.
AlphasInt OfflineModel::BandEarnings(double hours, double profit)
{
    AlphasInt total;
    for (const auto& row : ::DBConfigManager::Instance().cfgOfflineRewardMgr().list)
    {
        double span = 0.0;
        if (row->min_time < hours && hours < row->max_time)
        {
            span = hours - row->min_time;
        }
        else if (hours >= row->max_time)
        {
            span = row->max_time - row->min_time;
        }
        if (span > 0.0)
        {
            total += AlphasInt(Truncated(profit * row->revenue_multiple * span * kPercentHour));
        }
    }
    return total;
}

AlphasInt OfflineModel::OfflineEarnings() const
{
    auto seconds = SecondsAway(true);
    if (!seconds)
    {
        return AlphasInt();
    }
    double hours = static_cast<double>(*seconds) / 3600.0;
    AlphasInt total = BandEarnings(hours, PlayerInfoModel::Instance().HeroProfit());
    // The multiplier counts by its whole part only (1.9 pays once).
    AlphasInt factor = AlphasFloat(PlayerInfoModel::Instance().OfflineRewardAddition()).ToComputeStringInt();
    return total * factor;
}

} // namespace Com::Orvane::Scripts::Module::Offline
