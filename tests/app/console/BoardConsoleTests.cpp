#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using consoletest::Play;

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(3);
}

TEST(BoardConsole, BuyTapDragAndTheBoardState)
{
    lapmerge::GameRun run(Options());
    // Answers count from 0 in script order: the two buys are 3 and 4, the first state 6, back 9,
    // the second state 12, the four odd commands 13 to 16 and the last state 18. A command added
    // in the middle shifts the indices after it.
    auto a =
        Play(run, "echo first-guide-runs-so-purchases-take-the-lowest-slots\nadvance 1\nset RoleGold "
                  "1000\nbuy 1\nbuy 1\nadvance 1\nstate\n"
                  "drag slot:1 slot:2\nadvance 1\nback\ntap slot:2\nadvance 1\nstate\nbuy 0\ntap slot:x\n"
                  "drag slot:2 nowhere\ndrag slot:2 origin\nadvance 1\nstate\n");
    ASSERT_EQ(a.size(), 19u);
    EXPECT_EQ(a[9]["closed"], "UnlockHeroView") << "the merge reached a new level";
    EXPECT_EQ(a[3]["price"], 100);
    EXPECT_EQ(a[4]["price"], 107) << "the cached price grows after a purchase";
    const auto& slots = a[6]["slots"];
    ASSERT_EQ(slots.size(), 6u);
    // During the first guide purchases take the lowest slots; here it is over, so any two.
    int parked = 0;
    for (const auto& s : slots)
    {
        parked += s["level"] == 1 ? 1 : 0;
    }
    EXPECT_EQ(parked, 2);
    EXPECT_EQ(a[6]["player"]["RoleGold"], "793") << "1000 less 100 and 107";
    // The drag merged the two level 1 vehicles into one of level 2 and the tap sent that one out,
    // so the track lists a single level.
    const auto& after = a[12];
    EXPECT_EQ(after["track"]["levels"].size(), 1u);
    EXPECT_EQ(after["income"], 5.0) << "one level 2 running (5.46/s, shown rounded)";
    EXPECT_EQ(after["totalTime"].is_number(), true);
    EXPECT_EQ(after["fallHero"], 0);
    EXPECT_FALSE(a[13]["ok"]);
    EXPECT_FALSE(a[14]["ok"]);
    EXPECT_FALSE(a[15]["ok"]);
    EXPECT_TRUE(a[16]["ok"]);
    EXPECT_EQ(a[18]["track"]["levels"].size(), 1u) << "a drag to the corner changes nothing";
}

// The bin is found where the scene puts it (the scene's own window, not the view layers' root of
// the same name): a drag onto it sells. The lone vehicle is the apron's highest: the first drop asks.
TEST(BoardConsole, ADragOntoTheBinSells)
{
    lapmerge::GameRun run(Options());
    auto a = Play(run, "advance 1\nset RoleGold 1000\nbuy 1\nadvance 1\ndrag slot:1 bin\nadvance 1\n"
                       "drag slot:1 bin\nadvance 1\nstate\n");
    ASSERT_EQ(a.size(), 9u);
    EXPECT_TRUE(a[4]["ok"]) << a[4].dump();
    EXPECT_EQ(a[8]["player"]["RoleGold"], "950") << "paid 100, sold for 50";
    EXPECT_EQ(a[8]["slots"][0]["level"], 0);
}

// One of the two highest levels on the apron is sold only on a second drop within five seconds
// (the first one warns); a lower one goes at once; a second drop too late asks again.
TEST(BoardConsole, SellingATopLevelAsksForASecondDrop)
{
    lapmerge::GameRun run(Options());
    Play(run, PAST_THE_GUIDE "advance 1\nset RoleUnlockHero 3\nadvance 0.2\nadvance 0.1\nback\n"
                             "set RoleGold 100000\nset RoleDimond 1000\nbuy 1\nbuy 2\nbuy 3\nadvance 1\n");
    // The slot each level was parked in, and whether a slot still holds its vehicle.
    std::map<int, std::string> slotOf;
    const nlohmann::json parked = Play(run, "state\n").at(0);
    for (const auto& slot : parked["slots"])
    {
        slotOf[slot["level"].get<int>()] = std::to_string(slot["id"].get<int>());
    }
    ASSERT_TRUE(slotOf.count(1) && slotOf.count(2) && slotOf.count(3));
    auto holds = [](const nlohmann::json& s, const std::string& id) {
        for (const auto& slot : s["slots"])
        {
            if (std::to_string(slot["id"].get<int>()) == id)
            {
                return slot["level"].get<int>() > 0;
            }
        }
        return false;
    };
    const std::string top = slotOf[3];
    auto a = Play(run, "drag slot:" + slotOf[1] + " bin\nadvance 0.5\nstate\n");
    EXPECT_FALSE(holds(a[2], slotOf[1])) << "a low vehicle is sold on one drop";
    a = Play(run, "drag slot:" + top + " bin\nadvance 0.5\nstate\n");
    EXPECT_TRUE(holds(a[2], top)) << "the highest vehicle went on one drop";
    EXPECT_EQ(a[2]["alerts"], nlohmann::json::array({"Drop the Lv.3 on SELL again to sell it"}));
    a = Play(run, "advance 6\ndrag slot:" + top + " bin\nadvance 0.5\nstate\n");
    EXPECT_TRUE(holds(a[3], top)) << "a second drop after the time counted";
    a = Play(run, "drag slot:" + top + " bin\nadvance 0.5\nstate\n");
    EXPECT_FALSE(holds(a[2], top)) << "the second drop in time sells";
}

TEST(BoardConsole, AShortBotSessionReportsEveryMinute)
{
    lapmerge::GameRun run(Options());
    auto path =
        std::filesystem::temp_directory_path() / ("lapmerge-bot-" + std::to_string(getpid()) + ".csv");
    // The length is given in hours: 3.0 / 60.0 is three minutes, which gives the header plus rows
    // for minutes 0, 1, 2 and 3.
    ASSERT_EQ(lapmerge::RunBot(run, 3.0 / 60.0, path.string()), 0);
    std::ifstream in(path);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
    {
        rows.push_back(line);
    }
    std::filesystem::remove(path);
    ASSERT_EQ(rows.size(), 5u) << "header, minutes 0 to 3";
    EXPECT_EQ(rows[0], "minute,gold,income_per_sec,highest_level,player_level,parked,running");
    // Three minutes in, the bot has merged and has vehicles out earning.
    std::stringstream last(rows.back());
    std::vector<std::string> cells;
    for (std::string c; std::getline(last, c, ',');)
    {
        cells.push_back(c);
    }
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0], "3");
    EXPECT_GE(std::stoi(cells[3]), 3) << "highest level";
    EXPECT_GE(std::stoi(cells[6]), 1) << "running";
    EXPECT_GT(std::stol(cells[2]), 0) << "income";
}

} // namespace

namespace {

// The heights of the parked vehicles over their slots' floors.
std::vector<float> VehicleHeights(lapmerge::GameRun& run)
{
    engine::World::Scope scope(run.World());
    std::vector<float> heights;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        // Empty slots, null entries and inactive vehicles are skipped, so the result can be empty
        // and a position in it is not a slot number.
        if (auto* car = slot ? slot->Vehicle() : nullptr; car && car->GetGameObject().ActiveSelf())
        {
            heights.push_back(car->GetTransform().LocalPosition().y);
        }
    }
    return heights;
}

} // namespace

// A bought vehicle falls from above into its slot, hops once and stands on the floor, upright.
TEST(BoardConsole, ABoughtVehicleDropsIntoItsSlotWithASmallBounce)
{
    lapmerge::GameRun run(Options());
    Play(run, PAST_THE_GUIDE "advance 1\nset RoleGold 1000\nbuy 1\n");
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame)
    {
        Play(run, "advance 0.02\n");
        auto now = VehicleHeights(run);
        if (!now.empty())
        {
            heights.push_back(now.front());
        }
    }
    ASSERT_FALSE(heights.empty()) << "the vehicle arrived";
    EXPECT_GT(heights.front(), 1.0f) << "it appears above its slot";
    auto landing = std::find_if(heights.begin(), heights.end(), [](float y) { return y < 0.05f; });
    ASSERT_NE(landing, heights.end()) << "it reaches the floor";
    float hop = *std::max_element(landing, heights.end());
    EXPECT_GT(hop, 0.1f) << "it bounces once it lands";
    EXPECT_LT(hop, 0.5f) << "a small bounce";
    EXPECT_FLOAT_EQ(heights.back(), 0.0f) << "and stands on the floor";
}
