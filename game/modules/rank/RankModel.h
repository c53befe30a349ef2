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

    // A place the server gave: the stored default (the largest int) and 0 are none yet.
    static bool IsRanked(int place);
    // The place as the rank row and the profile show it: its number, or "Not ranked yet".
    static std::string PlaceText(int place);

    // The nickname, or "***" when it is exactly one of the banned words.
    std::string ChackName(const std::string& nickname) const;
    // The default avatar for an empty image name; no image (empty) otherwise.
    std::string GetUserImage(const std::string& name) const;

    // The player's own entry, from the player model.
    RankInfo MyRank() const;
    // The rivals, named from the name table: the RivalCount places nearest the player's own (from
    // place 1 near the top), or, before the player has a place, places 1 to RivalCount above it.
    std::vector<RankInfo> BuildRivals() const;
};

} // namespace Com::Orvane::Scripts::Module::Rank
