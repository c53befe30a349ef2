/*
 * Turns a reward type and a decimal amount into the icon, name and number texts of one list line.
 */
#include "game/modules/levelup/LevelUpReward.h"

#include "game/numbers/MeasureUtils.h"

namespace Com::Orvane::Scripts::Module::LevelUp {

using Core::Utils::MeasureUtils;

// The number starts as "+n", which capacities and diamonds keep: "2" becomes "+2". Coins replace
// it with a shortened form, while the raw amount is kept beside it. A type without a case has no
// icon or name.
LevelUpReward::LevelUpReward(int rewardType, const std::string& n) : type(rewardType), num("+" + n), amount(n)
{
    switch (rewardType)
    {
    case Golds:
        imgSrc = "Images/LevelUp_main/LevelUp_Icon_Gold";
        name = "Coins";
        num = MeasureUtils::SwitchUnits(n);
        break;
    case Park:
        imgSrc = "Images/LevelUp_main/LevelUp_Icon_Park_01";
        name = "Park";
        break;
    case Channel:
        imgSrc = "Images/LevelUp_main/LevelUp_Icon_Runway";
        name = "Channel";
        break;
    case Diamonds:
        imgSrc = "Images/LevelUp_main/LevelUp_Icon_diamonds_01";
        name = "Diamond";
        break;
    default:
        break;
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
