#include "game/economy/BoostClock.h"

#include "engine/core/World.h"
#include "engine/routine/Timers.h"
#include "game/core/TimeUtils.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Economy {

using Core::Utils::TimeUtils;
using Player::PlayerInfoModel;
using Player::SavedValueCheck;

namespace {

// The end time of a boost with `seconds` left, or "" when none runs.
std::string EndText(float seconds)
{
    return seconds > 0.0f ? TimeUtils::DateTime2DateTimeStr(TimeUtils::Now().AddSeconds(seconds)) : "";
}

// Time left of a boost that ends at endText, whole seconds; 0 when the text is empty, unreadable
// or past. A clock set back since the game left never lengthens it: no more is left than was left
// then, and never more than the boost can hold.
float RemainingSeconds(const std::string& endText, double maxSeconds)
{
    if (endText.empty())
    {
        return 0.0f;
    }
    auto end = TimeUtils::DateTimeStr2DateTime(endText);
    if (!end)
    {
        return 0.0f;
    }
    double seconds = end->SecondsSince(TimeUtils::Now());
    if (auto left = TimeUtils::DateTimeStr2DateTime(PlayerInfoModel::Instance().RoleOfflineTime()))
    {
        seconds = std::min(seconds, end->SecondsSince(*left));
    }
    seconds = std::min(seconds, maxSeconds);
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

engine::Timers& Clock()
{
    return engine::World::Current().GetTimers();
}

} // namespace

BoostClock& BoostClock::Instance()
{
    return engine::World::Current().Get<BoostClock>();
}

float BoostClock::SpeedSeconds() const
{
    return PlayerInfoModel::Instance().RoleSpeedTime;
}

float BoostClock::GainSeconds() const
{
    return PlayerInfoModel::Instance().RoleGainTime;
}

// Rewards add up: a boost stops at the most it can hold, as a boost read back at start does, so
// that what runs is what comes back after a relaunch.
void BoostClock::StartSpeed(float seconds)
{
    seconds = std::min(seconds, static_cast<float>(SavedValueCheck::kMaxSpeedBoostSeconds));
    PlayerInfoModel::Instance().SetRoleSpeedTimeOffline(EndText(seconds));
    RunSpeed(seconds);
}

void BoostClock::RunSpeed(float seconds)
{
    PlayerInfoModel::Instance().RoleSpeedTime = seconds;
    OnSpeedStarted.Invoke();
    Clock().Cancel(m_speedTick);
    m_speedTick = Clock().InvokeRepeating(
        nullptr, [] { Instance().SpeedTick(); }, 1.0f, 1.0f);
}

void BoostClock::SpeedTick()
{
    auto& player = PlayerInfoModel::Instance();
    player.RoleSpeedTime -= 1.0f;
    // The last second shows 0 before the boost ends.
    if (player.RoleSpeedTime >= 0.0f)
    {
        OnSpeedTick.Invoke();
        return;
    }
    player.RoleSpeedTime = 0.0f;
    player.SetRoleSpeedTimeOffline("");
    Clock().Cancel(m_speedTick);
    m_speedTick = 0;
    OnSpeedEnded.Invoke();
}

void BoostClock::StartGain(float seconds)
{
    seconds = std::min(seconds, static_cast<float>(SavedValueCheck::kMaxGainBoostSeconds));
    PlayerInfoModel::Instance().SetRoleGainTimeOffline(EndText(seconds));
    RunGain(seconds);
}

void BoostClock::RunGain(float seconds)
{
    PlayerInfoModel::Instance().RoleGainTime = seconds;
    OnGainStarted.Invoke();
    Clock().Cancel(m_gainTick);
    m_gainTick = Clock().InvokeRepeating(
        nullptr, [] { Instance().GainTick(); }, 1.0f, 1.0f);
}

void BoostClock::GainTick()
{
    auto& player = PlayerInfoModel::Instance();
    player.RoleGainTime -= 1.0f;
    if (player.RoleGainTime > 0.0f)
    {
        return;
    }
    player.RoleGainTime = 0.0f;
    player.SetRoleGainTimeOffline("");
    Clock().Cancel(m_gainTick);
    m_gainTick = 0;
    OnGainEnded.Invoke();
}

void BoostClock::RestoreSpeed()
{
    float remaining = RemainingSeconds(PlayerInfoModel::Instance().RoleSpeedTimeOffline(),
                                       SavedValueCheck::kMaxSpeedBoostSeconds);
    // The saved end stays as it is: the time left is read from it.
    if (remaining > 0.0f)
    {
        RunSpeed(remaining);
    }
}

void BoostClock::RestoreGain()
{
    // The whole time left counts, days and hours included.
    float remaining = RemainingSeconds(PlayerInfoModel::Instance().RoleGainTimeOffline(),
                                       SavedValueCheck::kMaxGainBoostSeconds);
    if (remaining > 0.0f)
    {
        RunGain(remaining);
    }
}

void BoostClock::SaveEnds()
{
    auto& player = PlayerInfoModel::Instance();
    player.SetRoleSpeedTimeOffline(EndText(player.RoleSpeedTime));
    player.SetRoleGainTimeOffline(EndText(player.RoleGainTime));
}

} // namespace Com::Orvane::Scripts::Module::Economy
