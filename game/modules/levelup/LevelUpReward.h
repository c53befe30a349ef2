#pragma once
// One line of the level-up window: a capacity the level adds (parking, runway) or a reward it pays.
#include <string>

namespace Com::Orvane::Scripts::Module::LevelUp {

class LevelUpReward
{
  public:
    static constexpr int Golds = 1;
    static constexpr int Park = 2;
    static constexpr int Channel = 3;
    static constexpr int Diamonds = 4;
    static constexpr int Nothing = 5;

    // `n` is a decimal amount (coins can be far beyond machine integers).
    LevelUpReward(int rewardType, const std::string& n);

    int type = Nothing;
    std::string imgSrc;
    std::string name;
    std::string num;
    // The amount as given, for the second number field.
    std::string amount;
};

} // namespace Com::Orvane::Scripts::Module::LevelUp
