// The leaderboard: rival incomes around the player's place, names from the table, the name check and
// the display of incomes of any size.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CoinUnitsProvider.h"
#include "game/modules/rank/RankEntry.h"
#include "game/modules/rank/RankModel.h"
#include "game/numbers/MeasureUtils.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Com::Orvane::Scripts::Module;
using Rank::RankModel;

namespace {

// gtest makes a new fixture for each test, so each test here has a world of its own and starts
// from three named rows. Income and place are set by the test, which calls BuildRivals again after
// each change.
class RankModelTest : public ::testing::Test
{
  protected:
    void SetUp() override { Names("1\tAda\tSwift\r\n2\tBlake\tVance\r\n3\tCasey\tWolfe\r\n"); }
    void Names(const std::string& rows)
    {
        // The header row is added here, so callers pass data rows only. Adding under the same path
        // again has to replace the earlier table: with the three rows of SetUp still in force, the
        // last-row test could meet Blake Vance.
        world.GetResources().AddText("NewConfigs/RankName", "id\tname\tlast_name\r\n" + rows);
    }
    Player::PlayerInfoModel& player() { return Player::PlayerInfoModel::Instance(); }
    engine::World world;
};

// The rivals are the places nearest the player's own, the player's place left to the player.
TEST_F(RankModelTest, RivalIncomesFollowThePlayersPlace)
{
    player().SetRoleHistoryGold("1000000");
    player().SetRoleRank(1000);
    auto rivals = RankModel::Instance().BuildRivals();
    ASSERT_EQ(rivals.size(), 999u);
    EXPECT_EQ(rivals[0].rank, 501);
    EXPECT_EQ(rivals[0].income_total, "1003493");
    EXPECT_EQ(rivals[498].rank, 999);
    EXPECT_EQ(rivals[499].rank, 1001) << "the player's own place is not a rival's";
    EXPECT_EQ(rivals[499].income_total, "999993");
    EXPECT_EQ(rivals[998].rank, 1500);

    // Leading the board: the rivals fall behind by 7 a place and never below 0.
    player().SetRoleHistoryGold("20");
    player().SetRoleRank(1);
    rivals = RankModel::Instance().BuildRivals();
    EXPECT_EQ(rivals[0].rank, 2);
    const char* expected[] = {"13", "6", "0", "0"};
    for (int r = 0; r < 4; ++r)
    {
        EXPECT_EQ(rivals[r].income_total, expected[r]) << "rival " << r + 1;
    }
    EXPECT_EQ(rivals[998].income_total, "0");

    // Beyond any machine integer the arithmetic stays exact.
    player().SetRoleHistoryGold("123456789012345678901234567890");
    player().SetRoleRank(10);
    EXPECT_EQ(RankModel::Instance().BuildRivals()[0].income_total, "123456789012345678901234567953");
}

// Without a place (the stored default, or 0) the player reads "Not ranked yet" and every rival,
// places 1 to 999, is ahead of it by 7 a place; far down the board the rivals are its neighbours.
TEST_F(RankModelTest, AnUnplacedPlayerIsNotRankedAndTheRivalsLeadIt)
{
    player().SetRoleHistoryGold("100");
    EXPECT_FALSE(RankModel::IsRanked(0));
    EXPECT_EQ(RankModel::PlaceText(0), "Not ranked yet");
    EXPECT_FALSE(RankModel::IsRanked(INT_MAX));
    player().SetRoleRank(INT_MAX);
    EXPECT_EQ(RankModel::PlaceText(player().RoleRank()), "Not ranked yet");
    auto unplaced = RankModel::Instance().BuildRivals();
    ASSERT_EQ(unplaced.size(), 999u);
    EXPECT_EQ(unplaced[0].rank, 1);
    EXPECT_EQ(unplaced[0].income_total, "7093");
    EXPECT_EQ(unplaced[998].rank, 999);
    EXPECT_EQ(unplaced[998].income_total, "107");
    player().SetRoleRank(37721721);
    EXPECT_EQ(RankModel::PlaceText(37721721), "37721721");
    auto rivals = RankModel::Instance().BuildRivals();
    EXPECT_EQ(rivals[0].rank, 37721721 - 499);
    EXPECT_EQ(rivals[0].income_total, "3593");
    EXPECT_EQ(rivals[998].rank, 37721721 + 500);
}

TEST_F(RankModelTest, RivalNamesNeverUseTheLastRow)
{
    Names("1\tAda\tSwift\r\n2\tBlake\tVance\r\n");
    for (const auto& r : RankModel::Instance().BuildRivals())
    {
        ASSERT_EQ(r.nickname, "Ada Swift");
        EXPECT_EQ(r.user_image, RankModel::RivalImageName("Ada Swift"));
    }
}

TEST_F(RankModelTest, TheNameCheckHidesOnlyExactBannedWords)
{
    auto& model = RankModel::Instance();
    EXPECT_EQ(model.CheckName("fuck"), "***");
    EXPECT_EQ(model.CheckName("bastard"), "***");
    EXPECT_EQ(model.CheckName("Fuck"), "Fuck") << "case-sensitive";
    EXPECT_EQ(model.CheckName("fuck you"), "fuck you") << "whole names only";
    EXPECT_EQ(model.CheckName("Ada Swift"), "Ada Swift");
}

TEST_F(RankModelTest, EveryEntryShowsADrawnAvatar)
{
    auto& model = RankModel::Instance();
    EXPECT_EQ(model.GetUserImage(""), "Images/Rank_main/Rank _08");
    player().SetRoleAvatar(5);
    EXPECT_EQ(model.GetUserImage("UsePicEg"), "Images/Avatar/Avatar_5") << "the player's choice";
    EXPECT_EQ(model.MyRank().user_image, "UsePicEg");
    EXPECT_EQ(model.GetUserImage("Avatar_7"), "Images/Avatar/Avatar_7");
    for (const char* unknown : {"Avatar_8", "Avatar_", "Avatar_x", "Avatar_-1", "Avatar_0001", "photo.png"})
    {
        EXPECT_EQ(model.GetUserImage(unknown), "") << unknown;
    }
    // Rivals' faces differ between names, and stay with a name.
    Names("1\tAda\tSwift\r\n2\tBlake\tVance\r\n3\tCora\tLind\r\n4\tDev\tOkafor\r\n5\t-\t-\r\n");
    std::set<std::string> faces;
    for (const auto& r : model.BuildRivals())
    {
        EXPECT_EQ(r.user_image, RankModel::RivalImageName(r.nickname));
        EXPECT_NE(model.GetUserImage(r.user_image), "") << r.user_image;
        faces.insert(r.user_image);
    }
    EXPECT_GT(faces.size(), 2u);
}

TEST(RankEntry, MedalsAndIncomes)
{
    engine::World world;
    world.GetResources().AddText("NewConfigs/CoinUnits", "id\tmetering\r\n0\t\r\n1\tK\r\n2\tM\r\n");
    // The unit table is added to the world before it is handed over here, and both come before
    // IncomeText, whose K and M stand in that table.
    UseCoinUnitTable(world);
    EXPECT_EQ(Rank::RankEntry::MedalOf(1), "Images/Rank_main/Rank_Main_Rank1");
    EXPECT_EQ(Rank::RankEntry::MedalOf(3), "Images/Rank_main/Rank_Main_Rank3");
    EXPECT_EQ(Rank::RankEntry::MedalOf(4), "");
    EXPECT_EQ(Rank::RankEntry::MedalOf(0), "");
    using Com::Orvane::Core::Utils::MeasureUtils;
    // Digits below the unit are cut, not rounded: 1006993 gives 1,006K and not 1,007K, and
    // 1234567890 drops two groups of three to 1,234M.
    EXPECT_EQ(Rank::RankEntry::IncomeText("1006993"), "1,006K");
    EXPECT_EQ(Rank::RankEntry::IncomeText("507"), "507");
    EXPECT_EQ(Rank::RankEntry::IncomeText("1234567890"), "1,234M");
    // Past 64 bits the whole number is shortened, not a wrapped or clamped reading of it.
    std::string huge = "123456789012345678901234";
    EXPECT_EQ(Rank::RankEntry::IncomeText(huge), MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits(huge)));
    EXPECT_NE(Rank::RankEntry::IncomeText(huge),
              MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits(INT64_MAX)));
}

} // namespace
