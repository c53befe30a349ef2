#pragma once
// One entry of the leaderboard: a rival or the player.
#include <string>

namespace Com::Orvane::Scripts::Module::Rank {

struct RankInfo
{
    std::string id_account;
    std::string nickname;
    // Image name; "UsePicEg" stands for the player's chosen avatar, "Avatar_N" for drawn avatar N.
    std::string user_image;
    // Decimal digits of the total income; may run past any machine integer.
    std::string income_total;
    // Place from 1.
    int rank = 0;
};

} // namespace Com::Orvane::Scripts::Module::Rank
