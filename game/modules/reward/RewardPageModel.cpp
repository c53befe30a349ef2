#include "game/modules/reward/RewardPageModel.h"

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
    switch (type)
    {
    case RewardType::GainTime:
        info.imgSrc = std::string(kRewardItems) + "GainTime" + (num < kMoreHours ? "_Less" : "_More");
        info.text = "Time X" + n + "h";
        break;
    case RewardType::Box:
        info.text = "Supply X" + n;
        break;
    case RewardType::SpeedUp:
        info.text = "Speedup";
        break;
    case RewardType::OnlineRevenue:
        info.text = "Earnings X5";
        break;
    case RewardType::Diamonds:
        info.text = "X" + n;
        break;
    case RewardType::Coins:
        info.text = "Coins X" + n;
        break;
    case RewardType::Currency:
        info.text = "Currency X" + n;
        break;
    case RewardType::Achievement:
        info.imgSrc = GetAchivementImage(num);
        info.text = "Achivement Unlock";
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

std::string RewardPageModel::GetAchivementImage(int n)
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
