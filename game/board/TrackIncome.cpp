#include "game/board/TrackIncome.h"

#include "engine/core/World.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/economy/Economy.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"

using Com::Orvane::Scripts::Module::Economy::Economy;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

TrackIncome& TrackIncome::Instance()
{
    return engine::World::Current().Get<TrackIncome>();
}

void TrackIncome::Install()
{
    auto& d = Com::Orvane::Scripts::Module::Player::PlayerInfoDefinition::Instance();
    auto* self = &Instance();
    d.c_RoleSpeedinfo.Add(
        engine::Listener<float>::Tagged(self, "track-speed-factor", [](float) { Instance().FollowSpeed(); }));
    d.c_RoleGainInfo.Add(
        engine::Listener<float>::Tagged(self, "track-income-factor", [](float) { Instance().FollowGain(); }));
}

void TrackIncome::FollowSpeed()
{
    auto& player = PlayerInfoModel::Instance();
    runSpeed = player.RoleSpeedinfo() + (player.RoleSpeedTime > 0.0f ? SpeedBoostBonus : 0.0f);
}

void TrackIncome::FollowGain()
{
    auto& player = PlayerInfoModel::Instance();
    gainRawerd = player.RoleGainInfo() * (player.RoleGainTime > 0.0f ? GainBoostFactor : 1.0f);
}

Com::Orvane::Core::Utils::AlphasInt TrackIncome::PayLap(const CfgHeroAttributemain& row)
{
    ++lapsPaid;
    // The statistics' chart follows what the track earns; offline pay and rewards count in the
    // coins earned alone, so collecting them leaves no spike in the hour it was collected.
    auto pay = Economy::LapPay(row, gainRawerd, Economy::RunwayFactor());
    auto& stats = Com::Orvane::Scripts::Module::Player::PlayStatsModel::Instance();
    stats.CountLap();
    stats.NoteEarned(pay);
    PlayerInfoModel::Instance().AddEarnedGold(pay);
    return pay;
}

double TrackIncome::IncomePerSecond() const
{
    return Economy::IncomeRate(PlayerInfoModel::Instance().HeroProfit(), gainRawerd, runSpeed);
}

Com::Orvane::Core::Utils::AlphasInt TrackIncome::IncomePerSecondShown() const
{
    return Economy::IncomePerSecond(PlayerInfoModel::Instance().HeroProfit(), gainRawerd, runSpeed);
}
