/*
 * Runs the shipped tables through rewriting, export, validation and a simulated economy. Texts are
 * split into cells, changed and joined again, then loaded into an empty manager or put back into a
 * World as a resource. The open World scope decides which texts the shared config manager and the
 * validator see. Broken values are planted one at a time, each in a World of its own, and must
 * show up in the text of a violation.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigManager.h"
#include "game/config/EconomySimulation.h"
#include "game/config/TableValidator.h"
#include "game/core/OVDebug.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Splits a table text into rows of cells (CR LF, TAB), for rewriting fixtures.
std::vector<std::vector<std::string>> Cells(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    TabFile tab("t", text);
    // The title line takes index 0, so a 1-based data row number indexes the result directly.
    rows.push_back(tab.Title());
    for (const auto& r : tab.Body())
    {
        rows.push_back(r);
    }
    return rows;
}

std::string Join(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const auto& r : rows)
    {
        for (size_t i = 0; i < r.size(); ++i)
        {
            // The tab goes before each cell but the first, so a row does not end in an extra empty
            // column.
            text += (i ? "\t" : "") + r[i];
        }
        text += "\r\n";
    }
    return text;
}

class ShippedTables : public ::testing::Test
{
  protected:
    // The order of these members matters: scope is built from world, and db is fetched once the
    // scope is open. Destruction runs backwards, so the scope closes before its World goes.
    engine::World world;
    engine::World::Scope scope{world};
    DBConfigManager& db = DBConfigManager::Instance();
};

} // namespace

TEST_F(ShippedTables, EveryTableReadsTheSameWithColumnsReordered)
{
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        SCOPED_TRACE(DBConfigManager::TableStem(id));
        IConfigManager* shipped = db.GetConfigById(id);
        // An empty table would make the comparisons below pass without testing anything.
        ASSERT_GT(shipped->RecordCount(), 0u);
        auto rows = Cells(db.LoadData(id));
        size_t width = rows[0].size();
        for (auto& r : rows)
        {
            // Rows are brought to the title's width before reversing, or a short one would end up
            // under the wrong names. With titles a, b, c and cells 1, 2, the row becomes an empty
            // cell, 2, 1 under c, b, a.
            r.resize(width);
            std::reverse(r.begin(), r.end());
            // The title row gets the same word, so this also adds a column past the original width
            // that must not affect the records.
            r.push_back("extra");
        }
        // A separate manager takes the rewritten text, so the shipped one stays unchanged as the
        // reference.
        auto reordered = shipped->NewEmpty();
        ASSERT_TRUE(reordered->Init(Join(rows), "reordered"));
        EXPECT_TRUE(reordered->SameRecords(*shipped));
        // Its text export names the columns in the order it writes them, so it reads back too.
        auto exported = shipped->NewEmpty();
        ASSERT_TRUE(exported->Init(reordered->ToText(), "exported"));
        EXPECT_TRUE(exported->SameRecords(*shipped));
    }
}

TEST_F(ShippedTables, EveryTableRoundTripsThroughBothForms)
{
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        SCOPED_TRACE(DBConfigManager::TableStem(id));
        IConfigManager* shipped = db.GetConfigById(id);
        std::string bytes;
        ASSERT_TRUE(shipped->ToBinary(bytes));
        auto fromBinary = shipped->NewEmpty();
        ASSERT_TRUE(fromBinary->InitBinaryBytes(bytes, "b"));
        EXPECT_TRUE(fromBinary->SameRecords(*shipped));
        // Column names travel in the binary form as well, so they are compared apart from the
        // records.
        EXPECT_EQ(fromBinary->Columns(), shipped->Columns());
        auto fromText = shipped->NewEmpty();
        ASSERT_TRUE(fromText->Init(shipped->ToText(), "t"));
        EXPECT_TRUE(fromText->SameRecords(*shipped));
    }
}

TEST_F(ShippedTables, ParkRowLaysOutItsPositions)
{
    // The text is replaced before the manager is first asked for: tables load lazily and once, so
    // a later replacement would go unnoticed. The literals break after each separator because a
    // following digit would extend the hex escape.
    world.GetResources().AddText("NewConfigs/Park", "id\tnumber\ttype\r\n1\t3\t0,0,0\xE4\xB8\xA8"
                                                    "3,0,0\xE4\xB8\xA8"
                                                    "6,0,1.5\r\n");
    const CfgPark* park = ConfigManager::configs().cfgParkMgr().GetConfig(1);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->number, 3);
    // Three positions, three slots, none overlapping: the park check is silent.
    for (const auto& v : TableValidator().Run())
    {
        // The space after the 1 keeps rows 10 and up from matching. Violations about anything else
        // do not fail this test.
        EXPECT_EQ(v.Text().find("Park row 1 "), std::string::npos) << v.Text();
    }
}

TEST_F(ShippedTables, ValidatorPassesTheShippedData)
{
    auto violations = TableValidator().Run();
    for (const auto& v : violations)
    {
        // Adds a failure for each violation, so one run lists them all instead of stopping at the
        // first.
        ADD_FAILURE() << v.Text();
    }
}

TEST_F(ShippedTables, ValidatorNamesTableRowAndColumnOfABrokenReference)
{
    struct Case
    {
        const char* resource;
        // Row 0 renames a column, so those two cases expect a message about the whole column,
        // without a row number.
        int row; // 1-based data row to change, 0 for the title line
        const char* column;
        const char* value;
        // A part of the message to look for. It may name another column than the one changed: a 9
        // in max_plane_num of Goods is reported under level_up_exp.
        const char* expected;
    };
    // Some rules span several rows. Starting Turntable row 2 at 3001 leaves a gap before its
    // range, and one changed UserLevel reward is reported for the column as a whole. A cell that
    // cannot be parsed, such as x in profit_per_sec, is reported for its table.
    const Case cases[] = {
        {"NewConfigs/DropHeromain", 10, "fall_lv", "99#2#3",
         "DropHeromain row 10 column fall_lv: '99' is not"},
        {"NewConfigs/DropHeromain", 10, "probability", "50#30#10",
         "DropHeromain row 10 column probability: weights sum"},
        {"NewConfigs/Turntable", 2, "weight_normal", "3001,5999",
         "Turntable row 2 column weight_normal: gap before this range"},
        // A reward row outside its kind's range: 300 hours of income where 300 seconds were meant.
        {"NewConfigs/Turntable", 3, "reward_num", "300",
         "Turntable row 3 column reward_num: hours of income must be 1 to 12, not 300"},
        {"NewConfigs/Goods", 1, "level_up_exp", "2",
         "Goods row 1 column level_up_exp: x5 boost seconds must be 60"},
        {"NewConfigs/Goods", 5, "max_plane_num", "9",
         "Goods row 5 column level_up_exp: reward kind must be 1 to 7"},
        {"NewConfigs/SpeedUpReward", 1, "type", "6", "SpeedUpReward row 1 column type: a phase pays hours"},
        {"NewConfigs/RechargeConfig", 7, "reward_prop1", "5,50|2,2|1,300",
         "RechargeConfig row 7 column reward_prop1: hours of income must be 1 to 12, not 300"},
        {"NewConfigs/Task", 5, "complete_condition", "77|1", "Task row 5 column complete_condition"},
        {"NewConfigs/SystemUnlock", 3, "guide_id", "10009",
         "SystemUnlock row 3 column guide_id: guide 10009"},
        {"NewConfigs/GainBuff", 1, "buff_cost_level", "0", "GainBuff row 1 column buff_cost_level"},
        {"NewConfigs/CoinUnits", 8, "metering", "abc", "CoinUnits row 8 column metering"},
        {"NewConfigs/UserLevel", 7, "reward_diamond", "3", "UserLevel column reward_diamond: 13 diamond"},
        {"NewConfigs/Park", 1, "type",
         "0,0,0\xE4\xB8\xA8"
         "1,0,0",
         "Park row 1 column type: slot '1,0,0' overlaps"},
        {"NewConfigs/HeroAttributemain", 3, "profit_per_sec", "x", "HeroAttributemain: TabFile: "},
        {"NewConfigs/Goods", 0, "level_up_exp", "level_exp",
         "Goods column level_up_exp: missing from the title line; every row reads it as 0"},
        {"NewConfigs/TextAsset", 0, "FilePath", "Path", "TextAsset column FilePath: missing"},
        // Values no rule can play: a billionfold offline share, a free time prop, a lap that never
        // takes a frame (the simulator hung on it).
        {"NewConfigs/OfflineReward", 1, "revenue_multiple", "1000000000",
         "OfflineReward row 1 column revenue_multiple: 1e+09 is outside 0 to 100"},
        {"NewConfigs/TimePrice", 1, "diamond_price", "0",
         "TimePrice row 1 column diamond_price: 0 is outside 1"},
        {"NewConfigs/HeroAttributemain", 1, "hero_circle_time", "1e-30",
         "HeroAttributemain row 1 column hero_circle_time: 1e-30 is outside 1 to 120"},
        // Texts: an asset name that climbs out of the resources, an empty shown name, a product
        // kind the shop does not sell, a name too long for its label, a path with a space.
        {"NewConfigs/HeroAttributemain", 2, "hero_pic", "../../save/Hero1_02",
         "HeroAttributemain row 2 column hero_pic: '../../save/Hero1_02' reaches outside"},
        {"NewConfigs/Task", 3, "task_name", "", "Task row 3 column task_name: must not be empty"},
        {"NewConfigs/RechargeConfig", 1, "product_type", "gem",
         "RechargeConfig row 1 column product_type: 'gem' is not one of diamond,video"},
        {"NewConfigs/Turntable", 1, "reward_name", "Income times five for a while",
         "Turntable row 1 column reward_name: longer than 24 characters"},
        {"NewConfigs/GuideHelp", 2, "button_pos", "Main Window/m_BuyButton",
         "GuideHelp row 2 column button_pos: 'Main Window/m_BuyButton' is not a resource name"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // A World per case starts again from the shipped texts, so no change reaches the next
        // case. The inner scope takes over from the fixture's until the iteration ends.
        engine::World local;
        engine::World::Scope localScope(local);
        auto rows = Cells(*local.GetResources().LoadText(c.resource));
        // The column of a case must exist in the title line: for an unknown one, find returns the
        // end and the index would point one past the last title.
        auto col = std::find(rows[0].begin(), rows[0].end(), c.column) - rows[0].begin();
        rows[static_cast<size_t>(c.row)][static_cast<size_t>(col)] = c.value;
        local.GetResources().AddText(c.resource, Join(rows));
        auto violations = TableValidator().Run();
        // One changed cell can break several rules, so the expected text may stand in any of the
        // violations.
        bool found = std::any_of(violations.begin(), violations.end(), [&](const auto& v) {
            return v.Text().find(c.expected) != std::string::npos;
        });
        // A miss prints the first violation or says there was none, which tells a changed wording
        // from a rule that did not fire.
        EXPECT_TRUE(found) << (violations.empty() ? "no violation" : violations[0].Text());
    }
}

TEST_F(ShippedTables, EconomyMeetsThePacingTargets)
{
    // The first argument is eight hours in seconds, 28800. The results map a level to the second
    // at which it was reached, with no entry for a level not reached.
    auto result = EconomySimulation::Run(8 * 3600.0, 21);
    // Asserted before the limits, because operator[] adds a missing level with time 0, which would
    // pass the upper limits below.
    ASSERT_TRUE(result.vehicleLevelAt.count(20));
    // In seconds the limits are 300 for level 5 and 1800 for level 10, while level 20 must fall
    // between 3600 and 21600.
    EXPECT_LE(result.vehicleLevelAt[5], 5 * 60.0);
    EXPECT_LE(result.vehicleLevelAt[10], 30 * 60.0);
    EXPECT_LE(result.vehicleLevelAt[20], 6 * 3600.0);
    // Level 20 takes more than the first hour: the simulator's pacing check holds the real targets.
    EXPECT_GE(result.vehicleLevelAt[20], 3600.0);
    ASSERT_TRUE(result.playerLevelAt.count(10));
    EXPECT_LE(result.playerLevelAt[10], 3600.0);
    // Level 30 is days away: not reached within the eight hours simulated.
    EXPECT_FALSE(result.vehicleLevelAt.count(30));
}
