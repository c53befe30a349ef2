#include "game/modules/reward/RewardPageModel.h"
#include "game/core/LanguageManager.h"
#include "game/numbers/MeasureUtils.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Reward {

namespace {
constexpr const char* kRewardItems = "Images/RewardItems/Reward_";
// A gain-time reward of fewer hours than this shows the smaller pile.
constexpr int kMoreHours = 15;
} // namespace

RewardPageModel& RewardPageModel::Instance()
{
    return engine::World::Current().Get<RewardPageModel>();
}

RewardInfo RewardPageModel::GetRewardInfo(RewardType type, int num, int /*imageType*/) const
{
    RewardInfo info(type, num);
    std::string n = std::to_string(num);
    // A table text with the amount in place of its "{}".
    auto shown = [&n](const char* key) {
        std::string text = Core::LanguageManager::Instance().Text(key);
        if (auto at = text.find("{}"); at != std::string::npos)
        {
            text.replace(at, 2, n);
        }
        return text;
    };
    switch (type)
    {
    case RewardType::GainTime:
        info.imgSrc = std::string(kRewardItems) + "GainTime" + (num < kMoreHours ? "_Less" : "_More");
        info.text = shown("reward_time");
        break;
    case RewardType::Box:
        info.text = shown("reward_box");
        break;
    case RewardType::SpeedUp:
        info.text = shown("reward_speedup");
        break;
    case RewardType::OnlineRevenue:
        info.text = shown("reward_earnings");
        break;
    case RewardType::Diamonds:
        info.text = shown("reward_diamonds");
        break;
    case RewardType::Coins:
        // Amounts of money in the player's notation, as everywhere else.
        n = Core::Utils::MeasureUtils::ShowAmount(num);
        info.text = shown("reward_coins");
        break;
    case RewardType::Currency:
        n = Core::Utils::MeasureUtils::ShowAmount(num);
        info.text = shown("reward_currency");
        break;
    case RewardType::Achievement:
        info.imgSrc = GetAchievementImage(num);
        info.text = shown("reward_achievement");
        break;
    default:
        break;
    }
    if (info.imgSrc.empty() && type >= RewardType::Box && type <= RewardType::Currency)
    {
        info.imgSrc = kRewardItems + RewardTypeName(type);
    }
    return info;
}

std::string RewardPageModel::GetAchievementImage(int n)
{
    // Levels 2 to 10 take the even icons 04 to 20; anything else the first one.
    if (n < 2 || n > 10)
    {
        return "Images/AchievementIcon/AcIcon_02";
    }
    int icon = 2 * n;
    return std::string("Images/AchievementIcon/AcIcon_") + (icon < 10 ? "0" : "") + std::to_string(icon);
}

} // namespace Com::Orvane::Scripts::Module::Reward
