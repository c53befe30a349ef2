#pragma once
// The leaderboard's rules: the name check, the avatar, and the board itself, generated afresh on
// every opening around the player's own income and place.
#include "game/modules/rank/RankInfo.h"

#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Rank {

class RankModel
{
  public:
    static constexpr const char* DefaultImage = "Images/Rank_main/Rank _08";
    static constexpr const char* PlayerImageName = "UsePicEg";
    static constexpr int RivalCount = 999;
    // Income a place is worth over the place below it.
    static constexpr int IncomeStep = 7;

    static RankModel& Instance();

    // The nickname, or "***" when it is exactly one of the banned words.
    std::string ChackName(const std::string& nickname) const;
    // The default avatar for an empty image name; no image (empty) otherwise.
    std::string GetUserImage(const std::string& name) const;

    // The player's own entry, from the player model.
    RankInfo MyRank() const;
    // The rivals, places 1 to RivalCount, named from the name table.
    std::vector<RankInfo> BuildRivals() const;
};

} // namespace Com::Orvane::Scripts::Module::Rank
