#include "game/modules/rank/RankModel.h"

#include "engine/core/World.h"
#include "game/config/CfgRankNameMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/OVDebug.h"
#include "game/numbers/AlphasInt.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace Com::Orvane::Scripts::Module::Rank {

namespace {
// Whole nicknames that are never shown; matched exactly, case and all.
constexpr std::array<std::string_view, 8> kBannedWords{"fuck",    "shit",    "bitch", "cunt",
                                                       "asshole", "bastard", "dick",  "whore"};
} // namespace

RankModel& RankModel::Instance()
{
    return engine::World::Current().Get<RankModel>();
}

bool RankModel::IsRanked(int place)
{
    return place > 0 && place < INT_MAX;
}

std::string RankModel::PlaceText(int place)
{
    return IsRanked(place) ? std::to_string(place)
                           : Core::LanguageManager::Instance().Text("rank_not_ranked", "Not ranked yet");
}

std::string RankModel::CheckName(const std::string& nickname) const
{
    if (std::find(kBannedWords.begin(), kBannedWords.end(), nickname) != kBannedWords.end())
    {
        return "***";
    }
    return nickname;
}

std::string RankModel::GetUserImage(const std::string& name) const
{
    if (name.empty())
    {
        return DefaultImage;
    }
    if (name == PlayerImageName)
    {
        return Player::PlayerInfoModel::AvatarImage(Player::PlayerInfoModel::Instance().RoleAvatar());
    }
    if (name.rfind(AvatarImagePrefix, 0) == 0)
    {
        std::string number = name.substr(std::string_view(AvatarImagePrefix).size());
        if (!number.empty() && number.size() <= 2 &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::stoi(number) < Player::PlayerInfoModel::AvatarCount)
        {
            return Player::PlayerInfoModel::AvatarImage(std::stoi(number));
        }
    }
    return {};
}

std::string RankModel::RivalImageName(const std::string& nickname)
{
    // FNV-1a: the same name shows the same face on every board and every machine.
    uint32_t h = 2166136261u;
    for (unsigned char c : nickname)
    {
        h = (h ^ c) * 16777619u;
    }
    return AvatarImagePrefix + std::to_string(h % Player::PlayerInfoModel::AvatarCount);
}

// The id is the device identifier, which BuildRivals also gives to its entries, so id_account does
// not tell the player from a rival.
RankInfo RankModel::MyRank() const
{
    auto& player = Player::PlayerInfoModel::Instance();
    RankInfo me;
    me.id_account = engine::World::Current().DeviceUniqueIdentifier();
    me.income_total = player.RoleHistoryGold();
    me.nickname = player.RoleName();
    me.rank = player.RoleRank();
    me.user_image = PlayerImageName;
    return me;
}

std::vector<RankInfo> RankModel::BuildRivals() const
{
    using Core::Utils::AlphasInt;
    auto& world = engine::World::Current();
    auto& player = Player::PlayerInfoModel::Instance();
    const auto& names = ::DBConfigManager::Instance().cfgRankNameMgr().list;
    const AlphasInt& income = player.RoleHistoryGoldAmount();
    // Unplaced, the player counts as the place just below the list: every rival is ahead of it.
    const bool ranked = IsRanked(player.RoleRank());
    const int myPlace = ranked ? player.RoleRank() : RivalCount + 1;
    // The places shown: the player's neighbours, as many above as below where the top allows.
    const int first = ranked ? std::max(1, std::min(myPlace - RivalCount / 2, INT_MAX - RivalCount - 1)) : 1;
    const std::string device = world.DeviceUniqueIdentifier();
    // Draws stop one short of the row count, so the table's last row never names a rival (a table
    // of one row names every rival from it).
    const int drawRows = static_cast<int>(names.size()) - 1;

    std::vector<RankInfo> rivals;
    rivals.reserve(RivalCount);
    for (int place = first; static_cast<int>(rivals.size()) < RivalCount; ++place)
    {
        if (place == myPlace)
        {
            continue;
        }
        RankInfo r;
        r.id_account = device;
        if (!names.empty())
        {
            int i = world.GetRandom().Range(0, drawRows);
            int j = world.GetRandom().Range(0, drawRows);
            r.nickname = names[i]->name + " " + names[j]->last_name;
        }
        r.user_image = RivalImageName(r.nickname);
        r.rank = place;
        AlphasInt total = income + AlphasInt(static_cast<int64_t>(myPlace) - place) * AlphasInt(IncomeStep);
        r.income_total = total < AlphasInt() ? std::string("0") : total.Body();
        rivals.push_back(std::move(r));
    }
    return rivals;
}

} // namespace Com::Orvane::Scripts::Module::Rank
