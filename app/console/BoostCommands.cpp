// `state` gains "gain" (the buff factors and levels bought, the buffs on offer with the vehicles each
// costs and how many the apron holds, the track's multipliers, and the timed income and speed boosts
// with their end times) and "timeProps" (the apron's income a second and every offer with its coins
// at that income). The windows themselves are played through `click view:` and `inspect view:`.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/scene/GameObject.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgGainBuffmain.h"
#include "game/config/CfgTimePrice.h"
#include "game/core/TimeUtils.h"
#include "game/modules/gain/GainModel.h"
#include "game/modules/gain/GainView.h"
#include "game/modules/timeprop/TimePropModel.h"
#include "game/modules/timeprop/TimePropView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/BasicViewManager.h"

#include <cmath>

namespace lapmerge {
namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Com::Orvane::Core::Utils::TimeUtils;
using Module::Gain::GainModel;
using Module::TimeProp::TimePropModel;

// A saved float as the decimal it stands for: 0.1f reads 0.1, not 0.10000000149.
double Decimal(float v)
{
    return std::round(static_cast<double>(v) * 1e6) / 1e6;
}

bool IsOpen(const char* fullName)
{
    auto* manager = Com::Orvane::Core::BasicViewManager::Instance();
    auto* view = manager ? manager->FindView(fullName) : nullptr;
    return view && view->IsActive;
}

// A boost with its seconds left and the local time it ends; null ends while none runs.
nlohmann::json Boost(float seconds)
{
    bool running = seconds > 0.0f;
    return {{"running", running},
            {"seconds", running ? seconds : 0.0f},
            {"ends",
             running ? nlohmann::json(TimeUtils::DateTime2DateTimeStr(TimeUtils::Now().AddSeconds(seconds)))
                     : nlohmann::json()}};
}

nlohmann::json GainState()
{
    auto& player = Module::Player::PlayerInfoModel::Instance();
    auto& track = TrackIncome::Instance();
    nlohmann::json offers = nlohmann::json::array();
    auto list = GainModel::Instance().InitData();
    for (const auto& item : list->mListData)
    {
        const auto* row = static_cast<const CfgGainBuffmain*>(item.get());
        offers.push_back({{"id", row->id},
                          {"type", row->buff_type},
                          {"level", row->buff_level},
                          {"value", Decimal(row->buff_value)},
                          {"costLevel", row->buff_cost_level},
                          {"costNum", row->buff_cost_num},
                          {"have", GainModel::GainHeroNum(row->buff_cost_level)}});
    }
    return {{"open", IsOpen(Module::Gain::GainView::FullName)},
            {"income", {{"factor", Decimal(player.RoleGainInfo())}, {"level", player.RoleGainLevel()}}},
            {"speed", {{"factor", Decimal(player.RoleSpeedinfo())}, {"level", player.RoleSpeedLevel()}}},
            {"rate", {{"factor", Decimal(player.RoleCurrencyLevel())}, {"level", player.RoleRateLevel()}}},
            {"offers", offers},
            {"multipliers", {{"income", Decimal(track.gainReward)}, {"speed", Decimal(track.runSpeed)}}},
            {"incomeBoost", Boost(player.RoleGainTime)},
            {"speedBoost", Boost(player.RoleSpeedTime)}};
}

nlohmann::json TimePropState()
{
    auto income = TimePropModel::Income();
    nlohmann::json offers = nlohmann::json::array();
    auto list = TimePropModel::Instance().InitData();
    for (const auto& item : list->mListData)
    {
        const auto* row = static_cast<const CfgTimePrice*>(item.get());
        offers.push_back({{"id", row->id},
                          {"seconds", TimePropModel::Seconds(*row)},
                          {"diamonds", row->diamond_price},
                          {"bonus", row->diamond_increase},
                          {"coins", TimePropModel::Amount(*row, income).Body()}});
    }
    return {{"open", IsOpen(Module::TimeProp::TimePropView::FullName)},
            {"income", nlohmann::json::parse(income.Body())},
            {"offers", offers}};
}

} // namespace

void RegisterBoostCommands()
{
    Console::AddStateField("gain", [](GameRun&, nlohmann::json& s) { s["gain"] = GainState(); });
    Console::AddStateField("timeProps",
                           [](GameRun&, nlohmann::json& s) { s["timeProps"] = TimePropState(); });
}

} // namespace lapmerge
