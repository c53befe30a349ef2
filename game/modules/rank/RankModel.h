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
    // An image name "Avatar_N" stands for drawn avatar N.
    static constexpr const char* AvatarImagePrefix = "Avatar_";
    static constexpr int RivalCount = 999;
    // Income a place is worth over the place below it.
    static constexpr int IncomeStep = 7;

    static RankModel& Instance();

    // A place the server gave: the stored default (the largest int) and 0 are none yet.
    static bool IsRanked(int place);
    // The place as the rank row and the profile show it: its number, or "Not ranked yet".
    static std::string PlaceText(int place);

    // The nickname, or "***" when it is exactly one of the banned words.
    std::string CheckName(const std::string& nickname) const;
    // The picture of an image name: the default avatar for an empty one, the player's chosen avatar
    // for PlayerImageName, drawn avatar N for "Avatar_N"; no image (empty) otherwise.
    std::string GetUserImage(const std::string& name) const;
    // A rival's image name, the same for the same nickname.
    static std::string RivalImageName(const std::string& nickname);

    // The player's own entry, from the player model.
    RankInfo MyRank() const;
    // The rivals, named from the name table: the RivalCount places nearest the player's own (from
    // place 1 near the top), or, before the player has a place, places 1 to RivalCount above it.
    std::vector<RankInfo> BuildRivals() const;
};

} // namespace Com::Orvane::Scripts::Module::Rank
