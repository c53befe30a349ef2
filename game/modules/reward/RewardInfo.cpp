/*
 * Converts reward types to and from text and builds rewards that already carry their granting
 * function. Names and numbers share one table, so a type can be read back from either form.
 */
#include "game/modules/reward/RewardInfo.h"

#include "game/modules/reward/RewardInfoFunc.h"

#include <array>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Reward {

namespace {
// Indexed by the enum's value, so the order must follow RewardType.
constexpr std::array<const char*, 9> kNames{"Default",  "GainTime", "Box",      "SpeedUp",    "OnlineRevenue",
                                            "Diamonds", "Coins",    "Currency", "Achievement"};
} // namespace

std::string RewardTypeName(RewardType type)
{
    auto i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(kNames.size()))
    {
        return kNames[static_cast<size_t>(i)];
    }
    return std::to_string(i);
}

std::optional<RewardType> ParseRewardType(const std::string& text)
{
    for (size_t i = 0; i < kNames.size(); ++i)
    {
        if (text == kNames[i])
        {
            return static_cast<RewardType>(i);
        }
    }
    // Nine characters at most keep the number within an int: 999999999 still fits. Longer names
    // such as "OnlineRevenue" have already matched above.
    if (text.empty() || text.size() > 9)
    {
        return std::nullopt;
    }
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0')
    {
        return std::nullopt;
    }
    // Any number names a type: one outside the table grants as the default does.
    return static_cast<RewardType>(n);
}

RewardInfo::RewardInfo() : RewardInfo(RewardType::Default, 1) {}

// The function is picked here, once; changing rewardType afterwards leaves rewardFunc as it was.
RewardInfo::RewardInfo(RewardType type, int n)
    : rewardType(type), num(n), rewardFunc(RewardInfoFunc::GetRewardFunc(type))
{
}

std::string RewardInfo::ToString() const
{
    return "rewardType: " + RewardTypeName(rewardType) + ", text: " + text;
}

} // namespace Com::Orvane::Scripts::Module::Reward
