// `reward TYPE NUM` grants a reward through its granting function, as a reward page's button would
// (TYPE by name, "Coins", or number, 6). `state` gains "offline" (whether earnings are due and how
// much, as money text), "specialRewards" (the banner queue and the entry showing), "drops" (booked
// pieces by type, pieces in flight) and "speedUp" (the boost reserve and the day's phase record).
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/offline/OfflineModel.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/modules/speedup/SpeedUpModel.h"
#include "game/modules/speedup/SpeedUpView.h"
#include "game/numbers/MeasureUtils.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "game/ui/Base.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewConsole.h"

#include <cstdlib>
#include <limits>

namespace lapmerge {
namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Com::Orvane::Core::Utils::MeasureUtils;

// What one reward of a type can give in the game: never less than one (nothing is taken away by a
// reward), and no more than the counter it adds to can hold.
std::pair<long, long> RewardReach(Module::Reward::RewardType type)
{
    using Module::Player::SavedValueCheck;
    using Module::Reward::RewardType;
    auto most = [](const char* property, double fallback) {
        auto range = SavedValueCheck::RangeOf(property);
        return static_cast<long>(range ? range->max : fallback);
    };
    switch (type)
    {
    case RewardType::GainTime:
        return {1, 24}; // hours of income at once
    case RewardType::Box:
        return {1, most("RoleFallHero", 1)};
    case RewardType::SpeedUp:
        return {1, static_cast<long>(SavedValueCheck::kMaxSpeedRewardSeconds)};
    case RewardType::OnlineRevenue:
        return {1, static_cast<long>(SavedValueCheck::kMaxGainBoostSeconds)};
    case RewardType::Achievement:
        return {0, most("RoleAchievement", 0)};
    case RewardType::Coins:
        return {1, 1000000000};
    default:
        return {1, 1000000};
    }
}

std::string Reward(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    static const char* usage =
        "usage: reward TYPE NUM (TYPE by name or number: GainTime 1, Box 2, SpeedUp 3, "
        "OnlineRevenue 4, Diamonds 5, Coins 6, Currency 7, Achievement 8)";
    if (a.size() != 2)
    {
        return usage;
    }
    auto type = Module::Reward::ParseRewardType(a[0]);
    char* end = nullptr;
    long num = std::strtol(a[1].c_str(), &end, 10);
    if (!type || a[1].empty() || *end != '\0' || num < std::numeric_limits<int>::min() ||
        num > std::numeric_limits<int>::max())
    {
        return usage;
    }
    auto [least, most] = RewardReach(*type);
    if (num < least || num > most)
    {
        return "reward: " + Module::Reward::RewardTypeName(*type) + " gives between " +
               std::to_string(least) + " and " + std::to_string(most) + ", not " + a[1];
    }
    auto info = Module::Reward::RewardPageModel::Instance().GetRewardInfo(*type, static_cast<int>(num));
    if (info.rewardFunc)
    {
        info.rewardFunc(info);
    }
    // A reward page closing on the bare main page announces and rains at once; so does this grant.
    if (Com::Orvane::Core::Base::OpenViewNum() == 0)
    {
        Module::Reward::SpecialRewardDefinition::OpenNextSpecialRewardView();
        Module::DropItem::DropItemDefinition::InvokeDrop();
    }
    out["type"] = Module::Reward::RewardTypeName(*type);
    out["text"] = info.text;
    return {};
}

nlohmann::json OfflineState()
{
    auto& model = Module::Offline::OfflineModel::Instance();
    auto since = Module::Player::PlayerInfoModel::Instance().RoleOfflineTime();
    // No start, no sum: asking would only log that the time is empty.
    auto amount = since.empty() ? Com::Orvane::Core::Utils::AlphasInt() : model.OfflineEarnings();
    return {{"due", model.OfflineTime()},
            {"amount", MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits(amount.Body()))},
            {"coins", amount.Body()},
            {"since", since}};
}

nlohmann::json SpeedUpState()
{
    auto& player = Module::Player::PlayerInfoModel::Instance();
    auto& model = Module::SpeedUp::SpeedUpModel::Instance();
    nlohmann::json phases = nlohmann::json::array();
    for (int phase = 1; phase <= Module::SpeedUp::SpeedUpModel::PhaseCount; ++phase)
    {
        phases.push_back(model.PhaseState(phase));
    }
    // The open window counts down a copy of the reserve of its own: shown as it reads.
    nlohmann::json window = nullptr;
    if (auto* view = dynamic_cast<Module::SpeedUp::SpeedUpView*>(
            Com::Orvane::Core::ViewConsole::FindOpenView("SpeedUpView")))
    {
        window = {{"seconds", view->speedTime},
                  {"text", view->m_TimeText ? view->m_TimeText->text() : std::string()}};
    }
    return {{"reserve", player.RoleSpeedTime},
            {"record", player.RolePhaseTime()},
            {"phases", phases},
            {"window", window}};
}

} // namespace

void RegisterRewardCommands()
{
    Console::Register("reward", Reward);
    Console::AddStateField("offline", [](GameRun&, nlohmann::json& s) { s["offline"] = OfflineState(); });
    Console::AddStateField("specialRewards", [](GameRun&, nlohmann::json& s) {
        s["specialRewards"] = Module::Reward::SpecialRewardDefinition::State();
    });
    Console::AddStateField("drops", [](GameRun&, nlohmann::json& s) {
        s["drops"] = Module::DropItem::DropItemDefinition::State();
    });
    Console::AddStateField("speedUp", [](GameRun&, nlohmann::json& s) { s["speedUp"] = SpeedUpState(); });
}

} // namespace lapmerge
