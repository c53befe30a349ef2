#pragma once
// The kinds of reward. Their names are part of picture paths and of the console's `reward TYPE NUM`.
#include <optional>
#include <string>

namespace Com::Orvane::Scripts::Module::Reward {

enum class RewardType : int
{
    Default = 0,
    GainTime = 1,
    Box = 2,
    SpeedUp = 3,
    OnlineRevenue = 4,
    Diamonds = 5,
    Coins = 6,
    Currency = 7,
    Achievement = 8
};

// "GainTime", "Box", ...; the number as text for a value outside the enum.
std::string RewardTypeName(RewardType type);
// A type by its name or its number; nullopt for neither.
std::optional<RewardType> ParseRewardType(const std::string& text);

} // namespace Com::Orvane::Scripts::Module::Reward
