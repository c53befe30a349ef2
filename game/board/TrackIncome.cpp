#include "game/board/TrackIncome.h"

#include "engine/core/World.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/player/PlayerInfoModel.h"

#include <cmath>

using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

TrackIncome& TrackIncome::Instance()
{
    return engine::World::Current().Get<TrackIncome>();
}

int64_t TrackIncome::LapPay(const CfgHeroAttributemain& row, float gain)
{
    // The lap's own product in single precision, the rest in double, as the pay has always been.
    float lap = row.profit_per_sec * row.hero_circle_time;
    double pay = std::round(std::pow(1000.0, row.profit_per_sec_unit) * static_cast<double>(lap) * gain);
    if (!(pay < 9.2e18))
    {
        return pay > 0 ? INT64_MAX : 0;
    }
    return static_cast<int64_t>(pay);
}

void TrackIncome::PayLap(const CfgHeroAttributemain& row)
{
    PlayerInfoModel::Instance().AddEarnedGold(LapPay(row, gainRawerd));
}

double TrackIncome::IncomePerSecond() const
{
    // Before the first vehicle sets the speed, vehicles run at the normal one.
    double speed = runSpeed > 0.0f ? runSpeed : 1.0;
    return PlayerInfoModel::Instance().HeroProfit() * static_cast<double>(gainRawerd) * speed;
}
