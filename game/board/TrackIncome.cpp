/*
 * Turns the player's saved factors and the running boosts into two cached multipliers, then pays
 * laps and works out income from them. Install subscribes to the notices that can change a
 * multiplier, and each notice derives it again from its sources instead of adjusting the old
 * value. PayLap and the two income queries read the cached values, so those must have been filled
 * by Start or by a notice first.
 */
#include "game/board/TrackIncome.h"

#include "engine/core/World.h"
#include "game/board/CarBaseEvent.h"
#include "game/board/SpeedEvent.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/BoostClock.h"
#include "game/economy/Economy.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"

using Com::Orvane::Scripts::Module::Economy::BoostClock;
using Com::Orvane::Scripts::Module::Economy::Economy;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::SpeedUp::SpeedEvent;

TrackIncome& TrackIncome::Instance()
{
    return engine::World::Current().Get<TrackIncome>();
}

// Only subscribes and derives nothing: both multipliers keep their initial 0 until Start or a
// first notice.
void TrackIncome::Install()
{
    auto& d = Com::Orvane::Scripts::Module::Player::PlayerInfoDefinition::Instance();
    auto* self = &Instance();
    d.c_RoleSpeedinfo.Add(
        engine::Listener<float>::Tagged(self, "track-speed-factor", [](float) { Instance().FollowSpeed(); }));
    d.c_RoleGainInfo.Add(
        engine::Listener<float>::Tagged(self, "track-income-factor", [](float) { Instance().FollowGain(); }));
    auto& boosts = BoostClock::Instance();
    // The new speed is derived before the events go out, so a handler that reads runSpeed already
    // finds the bonus in it.
    boosts.OnSpeedStarted.Add(engine::Listener<>::Tagged(self, "track-speed-boost", [] {
        Instance().FollowSpeed();
        auto& bus = Com::Orvane::Core::EventBus::GetDispatcher();
        SpeedEvent update(SpeedEvent::UPDATE);
        update.IsDrift = true;
        bus.DispatchEvent(update);
        bus.DispatchEvent(CarBaseEvent(CarBaseEvent::LOADING));
    }));
    // FollowSpeed asks the clock again, so the clock must already report the boost as stopped when
    // this fires, or the bonus would stay in.
    boosts.OnSpeedEnded.Add(engine::Listener<>::Tagged(self, "track-speed-boost-end", [] {
        Instance().FollowSpeed();
        SpeedEvent update(SpeedEvent::UPDATE);
        update.IsDrift = false;
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(update);
    }));
    boosts.OnGainStarted.Add(
        engine::Listener<>::Tagged(self, "track-income-boost", [] { Instance().FollowGain(); }));
    boosts.OnGainEnded.Add(
        engine::Listener<>::Tagged(self, "track-income-boost-end", [] { Instance().FollowGain(); }));
}

void TrackIncome::Start()
{
    auto& player = PlayerInfoModel::Instance();
    // The boost multiplies, so a saved 0 would hold gainReward at 0 even while one runs.
    if (player.RoleGainInfo() == 0.0f)
    {
        player.SetRoleGainInfo(1.0f);
    }
    FollowSpeed();
    FollowGain();
}

void TrackIncome::FollowSpeed()
{
    // Rebuilt from the saved factor, so repeated calls never stack the bonus: 1.0 gives 1.5 during
    // a boost and 1.0 after it.
    runSpeed = PlayerInfoModel::Instance().RoleSpeedinfo() +
               (BoostClock::Instance().SpeedRunning() ? SpeedBoostBonus : 0.0f);
}

void TrackIncome::FollowGain()
{
    // A saved factor of 2 gives 10 during a boost and 2 again once it has ended.
    gainReward = PlayerInfoModel::Instance().RoleGainInfo() *
                 (BoostClock::Instance().GainRunning() ? GainBoostFactor : 1.0f);
}

Com::Orvane::Core::Utils::AlphasInt TrackIncome::PayLap(const CfgHeroAttributemain& row)
{
    ++lapsPaid;
    // The statistics' chart follows what the track earns; offline pay and rewards count in the
    // coins earned alone, so collecting them leaves no spike in the hour it was collected.
    auto pay = Economy::LapPay(row, gainReward, Economy::RunwayFactor());
    // The statistics and the coins take the same computed pay, so the chart and the balance agree
    // on each lap.
    auto& stats = Com::Orvane::Scripts::Module::Player::PlayStatsModel::Instance();
    stats.CountLap();
    stats.NoteEarned(pay);
    PlayerInfoModel::Instance().AddEarnedGold(pay);
    return pay;
}

double TrackIncome::IncomePerSecond() const
{
    return Economy::IncomeRate(PlayerInfoModel::Instance().HeroProfit(), gainReward, runSpeed);
}

Com::Orvane::Core::Utils::AlphasInt TrackIncome::IncomePerSecondShown() const
{
    return Economy::IncomePerSecond(PlayerInfoModel::Instance().HeroProfit(), gainReward, runSpeed);
}
