#include "game/board/TrackIncome.h"

#include "engine/core/World.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/DBConfigManager.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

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

double TrackIncome::RunwayFactor()
{
    int level = PlayerInfoModel::Instance().RoleRunwayLevel();
    double factor = 1.0;
    for (const auto& e : ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list)
    {
        if (e->equip_type == 1 && e->equip_level <= level)
        {
            // The table's float by its shortest decimal form: 0.05 adds 0.05, not 0.0500000007.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, e->equip_value);
            factor += r.ec == std::errc() ? std::strtod(std::string(buf, r.ptr).c_str(), nullptr) : 0.0;
        }
    }
    return factor;
}

int64_t TrackIncome::LapPay(const CfgHeroAttributemain& row, float gain, double runway)
{
    // The lap's own product in single precision, the rest in double, as the pay has always been.
    float lap = row.profit_per_sec * row.hero_circle_time;
    double pay =
        std::round(std::pow(1000.0, row.profit_per_sec_unit) * static_cast<double>(lap) * gain * runway);
    if (!(pay < 9.2e18))
    {
        return pay > 0 ? INT64_MAX : 0;
    }
    return static_cast<int64_t>(pay);
}

void TrackIncome::PayLap(const CfgHeroAttributemain& row)
{
    ++lapsPaid;
    // The statistics' chart follows what the track earns; offline pay and rewards count in the
    // coins earned alone, so collecting them leaves no spike in the hour it was collected.
    int64_t pay = LapPay(row, gainRawerd, RunwayFactor());
    auto& stats = Com::Orvane::Scripts::Module::Player::PlayStatsModel::Instance();
    stats.CountLap();
    stats.NoteEarned(pay);
    PlayerInfoModel::Instance().AddEarnedGold(pay);
}

double TrackIncome::IncomePerSecond() const
{
    // Before the first vehicle sets the speed, vehicles run at the normal one.
    double speed = runSpeed > 0.0f ? runSpeed : 1.0;
    return PlayerInfoModel::Instance().HeroProfit() * static_cast<double>(gainRawerd) * speed *
           RunwayFactor();
}
