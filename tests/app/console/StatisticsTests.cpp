// The statistics page and what feeds it, the settings page's clipboard export and import and its
// number notation, and the main page's merge-all button, played through the console as a player
// would.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/storage/SqliteStore.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/SavedValueCheck.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Com::Orvane::Scripts::Module::Player::PlayStatsModel;

namespace {

// Drives one game through its console a line at a time, so that a failing command is reported by
// its own text. The other helpers are built on Do; a test sends its steps in order and advances
// the game itself wherever a step needs time to show.
struct StatsRun
{
    // The lambda is called on the spot to fill the options within the member's initialiser. A
    // fixed clock, UTC offset and seed make each run start alike.
    lapmerge::GameRun run{[] {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
        o.utcOffsetSeconds = 0;
        o.seed = 5;
        return o;
    }()};
    // Must stay declared after run: members are built in order of declaration, and the console is
    // built on the run.
    lapmerge::Console console{run};

    // An answer without "ok" counts as a failure. The check is not fatal, so the test goes on with
    // whatever answer came back.
    nlohmann::json Do(const std::string& line)
    {
        bool isCommand = false;
        nlohmann::json a = console.RunLine(line, isCommand);
        EXPECT_TRUE(a.value("ok", false)) << line << ": " << a;
        return a;
    }
    // A field the view does not list comes back as null, which Text cannot read: value() needs an
    // object and throws otherwise.
    nlohmann::json Field(const std::string& view, const std::string& field)
    {
        return Do("inspect view:" + view)["fields"][field];
    }
    std::string Text(const std::string& view, const std::string& field)
    {
        return Field(view, field).value("text", std::string());
    }
    // Reading the state also takes the pending alerts, so do not call this between an action and
    // the check of its alert.
    nlohmann::json Stats() { return Do("state")["stats"]; }
    // A click lands with the next frame.
    void Click(const std::string& address)
    {
        Do("click view:" + address);
        Do("advance 0.02");
    }
    // A new player level shows its sponsor card and its window; both are put away.
    void SetLevel(int level)
    {
        Do("set RoleLevel " + std::to_string(level));
        Do("advance 0.5");
        // The two closing clicks bypass Do and its check, so a level that brings no card or no
        // window does not fail the test.
        bool isCommand = false;
        console.RunLine("click ui:Mask/AdOverlay/Interstitial/SkipButton", isCommand);
        Do("advance 0.5");
        console.RunLine("click view:LevelUpView/closeButton", isCommand);
        Do("advance 0.5");
    }
    // The amount may come as text or as a number; both are returned as plain digits, without JSON
    // quotes.
    std::string Gold()
    {
        nlohmann::json v = Do("get RoleGold")["value"];
        return v.is_string() ? v.get<std::string>() : v.dump();
    }
    void OpenSettings()
    {
        Do("click view:MainPageView/m_RoleButton");
        Do("advance 0.5");
        Do("click view:InfomationPageView/settingToggle");
        Do("advance 0.1");
    }
};

// Three vehicles bought, one pair merged, the merged one sent racing for two minutes.
void PlayABit(StatsRun& r)
{
    r.Do("advance 1");
    r.Do("set RoleGold 100000");
    // Three of one level make exactly one pair with one left over, which is why the tests expect a
    // single merge.
    for (int i = 0; i < 3; ++i)
    {
        r.Do("buy 1");
    }
    r.Do("advance 2");
    r.Do(PAST_THE_GUIDE_LINE);
    // The merge-all button shows from player level 3.
    r.SetLevel(3);
    r.Click("MainPageView/m_MergeAllButton");
    r.Do("advance 1");
    // Level 2 is a new vehicle level: its celebration covers the apron until put away.
    r.Do("back");
    r.Do("advance 0.1");
    nlohmann::json state = r.Do("state");
    // The merged vehicle is found by its level, so the test does not depend on the slot it ends up
    // in.
    for (const auto& s : state["slots"])
    {
        if (s["level"] == 2)
        {
            r.Do("tap slot:" + std::to_string(s["id"].get<int>()));
        }
    }
    // Long enough for laps to be paid, yet well inside the first ten-minute slice, so all income
    // falls into one bar of the chart.
    r.Do("advance 120");
}

TEST(Statistics, CountersAndHistoryOutliveARelaunchAndShowOnThePage)
{
    StatsRun r;
    nlohmann::json before = r.Stats();
    EXPECT_EQ(before["merges"], 0);
    PlayABit(r);
    nlohmann::json played = r.Stats();
    EXPECT_EQ(played["vehiclesBought"], 3);
    EXPECT_EQ(played["merges"], 1) << "the merge-all button merged the one pair";
    EXPECT_GT(played["laps"].get<int>(), 0);
    EXPECT_GE(played["playSeconds"].get<int>(), 120);
    EXPECT_NE(played["bestIncomePerSecond"], "0");
    ASSERT_EQ(played["incomeHistory"].size(), size_t(PlayStatsModel::Slices));
    EXPECT_NE(played["incomeHistory"].back(), "0") << "the laps' pay is in the slice played now";

    r.Do("restart");
    r.Do("advance 1");
    nlohmann::json after = r.Stats();
    for (const char* key : {"vehiclesBought", "merges", "laps", "bestIncomePerSecond", "coinsEarned"})
    {
        EXPECT_EQ(after[key], played[key]) << key;
    }
    // Play time runs on after the relaunch, so it may have grown; the counters above must match
    // exactly.
    EXPECT_GE(after["playSeconds"], played["playSeconds"]);
    EXPECT_EQ(after["incomeHistory"], played["incomeHistory"]);

    r.Do("click view:MainPageView/m_RoleButton");
    r.Do("advance 0.5");
    r.Do("click view:InfomationPageView/statsButton");
    r.Do("advance 0.5");
    EXPECT_EQ(r.Text("StatisticsView", "vehiclesBoughtText"), "3");
    EXPECT_EQ(r.Text("StatisticsView", "mergesText"), "1");
    EXPECT_EQ(r.Text("StatisticsView", "lapsText"), std::to_string(after["laps"].get<int>()));
    // The waits add a few seconds to the 120, so the total stays between two and three minutes.
    EXPECT_EQ(r.Text("StatisticsView", "playTimeText").substr(0, 2), "2m");
    // Six hours in ten-minute slices are 36 bars, numbered 0 to 35 from oldest to newest.
    EXPECT_TRUE(r.Field("StatisticsView", "chartBars/35")["active"]) << "the newest slice has a bar";
    EXPECT_FALSE(r.Field("StatisticsView", "chartBars/0")["active"]) << "six hours ago nothing was earned";
    EXPECT_FALSE(r.Field("StatisticsView", "chartEmptyText")["active"]);
}

// A lap's payment keeps the history parsed between laps: a history the save got from elsewhere
// (a save loaded, a damaged value) is what the next payment adds to, and the text is the one the
// game has always written.
TEST(Statistics, APaymentAddsToTheHistoryTheSaveHolds)
{
    // No game is started here: a world with a store in memory is enough. The scope has to be open
    // before Instance() and GameDataManager are used, as neither is told which world to work on.
    engine::World world;
    engine::World::Scope scope(world);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    auto& stats = PlayStatsModel::Instance();
    using Com::Orvane::Core::GameDataManager;
    stats.NoteEarned(5);
    stats.NoteEarned(7);
    // Both payments fall into one slice: 5 + 7 = 12. Amounts are kept as text, and the keys stand
    // in alphabetical order because the JSON library sorts them.
    EXPECT_EQ(GameDataManager::GetString(PlayStatsModel::IncomeHistoryKey, ""),
              R"({"coins":["12"],"slice":0})");
    // Written past the model, as a loaded save would be. The last entry is the current slice, so a
    // payment of 1 turns "3" into "4" and leaves "100" alone.
    GameDataManager::SetString(PlayStatsModel::IncomeHistoryKey, R"({"coins":["100","3"],"slice":0})");
    stats.NoteEarned(1);
    EXPECT_EQ(GameDataManager::GetString(PlayStatsModel::IncomeHistoryKey, ""),
              nlohmann::json({{"slice", 0}, {"coins", {"100", "4"}}}).dump());
    // Text that cannot be parsed is dropped, and the history starts again from the next payment
    // alone.
    GameDataManager::SetString(PlayStatsModel::IncomeHistoryKey, "not a history");
    stats.NoteEarned(2);
    EXPECT_EQ(GameDataManager::GetString(PlayStatsModel::IncomeHistoryKey, ""),
              R"({"coins":["2"],"slice":0})");
}

// The chart holds the last six hours of play in slices of ten minutes; hours away do not count.
TEST(Statistics, TheIncomeHistoryKeepsTheLastHoursOfPlay)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    auto& stats = PlayStatsModel::Instance();
    stats.NoteEarned(1000);
    // 2 x 600 + 5 = 1205 seconds of play lead from slice 0 into slice 2, leaving slice 1 empty.
    // The 30 and 12 paid there add up to 42.
    stats.AddPlayTime(PlayStatsModel::SliceSeconds * 2 + 5);
    stats.NoteEarned(30);
    stats.NoteEarned(12);
    auto h = stats.IncomeHistory();
    ASSERT_EQ(h.size(), size_t(PlayStatsModel::Slices));
    EXPECT_EQ(h[PlayStatsModel::Slices - 3], "1000");
    EXPECT_EQ(h[PlayStatsModel::Slices - 2], "0") << "a slice without income";
    EXPECT_EQ(h.back(), "42");

    // Thirty-four slices on, the first slice is the oldest still shown; one more and it is gone.
    stats.AddPlayTime(PlayStatsModel::SliceSeconds * 33);
    // 1205 + 33 x 600 = 21005 seconds is slice 35, so the chart spans slices 0 to 35 with the 1000
    // at its front.
    EXPECT_EQ(stats.IncomeHistory().front(), "1000");
    stats.AddPlayTime(PlayStatsModel::SliceSeconds);
    // Now slices 1 to 36 are shown: the empty slice 1 leads, and slice 2 with its 42 stands at
    // index 36 - 35 = 1.
    EXPECT_EQ(stats.IncomeHistory().front(), "0");
    EXPECT_EQ(stats.IncomeHistory()[PlayStatsModel::Slices - 35], "42");
    // Fractions of a second add up rather than being lost frame by frame.
    int64_t played = stats.PlaySeconds();
    for (int i = 0; i < 60; ++i)
    {
        stats.AddPlayTime(1.0 / 60.0);
    }
    EXPECT_GE(stats.PlaySeconds(), played);
    EXPECT_LE(stats.PlaySeconds(), played + 1);
}

TEST(Statistics, DamagedStatisticsInTheSaveAreReset)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    using Com::Orvane::Core::GameDataManager;
    // Each value is damaged in its own way: a negative count, a word, a number with a letter
    // behind it, and a history holding a bare negative number among its texts.
    GameDataManager::SetString(PlayStatsModel::LapsKey, "-5");
    GameDataManager::SetString(PlayStatsModel::MergesKey, "lots");
    GameDataManager::SetString(PlayStatsModel::BestIncomeKey, "12x");
    GameDataManager::SetString(PlayStatsModel::IncomeHistoryKey, R"({"slice": 2, "coins": ["1", -3]})");
    // The check runs before the model is read, and its result matches the four damaged keys.
    EXPECT_EQ(Com::Orvane::Scripts::Module::Player::SavedValueCheck::Run(), 4);
    auto& stats = PlayStatsModel::Instance();
    EXPECT_EQ(stats.Laps(), 0);
    EXPECT_EQ(stats.Merges(), 0);
    EXPECT_EQ(stats.BestIncomePerSecond().Body(), "0");
    EXPECT_EQ(stats.IncomeHistory(), std::vector<std::string>(PlayStatsModel::Slices, "0"));
}

TEST(SettingsClipboard, ADamagedOrNewerImportChangesNothingAndAGoodOneBacksUpFirst)
{
    StatsRun r;
    r.Do("advance 1");
    r.Do("set RoleGold 777");
    r.OpenSettings();
    r.Click("InfomationPageView/exportButton");
    std::string good = r.run.World().ClipboardText();
    ASSERT_NE(good.find("LapMerge save"), std::string::npos) << good.substr(0, 80);
    r.Do("state"); // takes the alerts so far

    std::string damaged = good;
    // Changes a single character in the middle; the choice between x and y ensures that it really
    // differs.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'x' ? 'y' : 'x';
    std::string newer = good;
    // The header names the game's save version; a newer game's text names a higher one.
    size_t at = newer.find("game 1");
    ASSERT_NE(at, std::string::npos) << newer.substr(0, 120);
    // Only the version digit changes and the length stays the same. The refusal must still say
    // "newer", so the version has to be judged before, or apart from, any damage.
    newer.replace(at, 6, "game 9");
    struct Case
    {
        std::string text, reason;
    };
    for (const Case& c : {Case{damaged, "damaged"}, Case{newer, "newer"}, Case{"", "not an exported"}})
    {
        SCOPED_TRACE(c.reason);
        // Differs from the exported 777, so an import that took hold by mistake would show. The
        // last 5 is also what the backup must contain later.
        r.Do("set RoleGold 5");
        r.run.World().SetClipboardText(c.text);
        r.Click("InfomationPageView/importButton");
        r.Do("advance 0.5");
        auto alerts = r.Do("state")["alerts"];
        ASSERT_FALSE(alerts.empty());
        std::string said = alerts.back();
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("unchanged"), std::string::npos) << said;
        EXPECT_EQ(r.Gold(), "5") << "the running game goes on as it was";
        EXPECT_TRUE(engine::SqliteStore::Backups(r.run.SavePath()).empty()) << "nothing was backed up";
    }

    // The settings page is still open, since the refused imports left the run as it was.
    r.run.World().SetClipboardText(good);
    r.Click("InfomationPageView/importButton");
    r.Do("advance 0.5");
    EXPECT_EQ(r.Gold(), "777") << "the new run plays the imported save";
    auto backups = engine::SqliteStore::Backups(r.run.SavePath());
    ASSERT_FALSE(backups.empty());
    // The backup is opened as a store of its own, apart from the running game's save.
    auto backup = engine::SqliteStore::Open(backups.front());
    EXPECT_EQ(backup->GetString("role_gold", ""), "5") << "the replaced save is kept";
    EXPECT_NE(r.run.World().Store().OpeningNotice().find("imported"), std::string::npos);
}

TEST(SettingsNotation, SwitchingRedrawsEveryAmountOnScreenAtOnce)
{
    StatsRun r;
    r.Do("advance 1");
    r.Do("set RoleGold 123456789");
    r.Do("advance 1");
    r.OpenSettings();
    std::string units = r.Text("MainPageView", "m_CoinText");
    EXPECT_NE(units.find(','), std::string::npos) << units;
    EXPECT_TRUE(r.Field("InfomationPageView", "notationUnits")["toggle"]);

    // 123456789 is 1.23e8 in scientific notation; engineering keeps the exponent a multiple of
    // three, hence 123e6 further down.
    r.Click("InfomationPageView/notationScientific");
    // The coins did not change: only the switch can have drawn them again.
    EXPECT_EQ(r.Text("MainPageView", "m_CoinText"), "1.23e8");
    EXPECT_EQ(r.Do("notation")["notation"], "scientific");
    r.Click("InfomationPageView/playerInfoToggle");
    EXPECT_NE(r.Text("InfomationPageView", "incomeTotal").find('e'), std::string::npos);

    // The notation toggles are on the settings tab, which the look at the player's income had
    // left.
    r.Click("InfomationPageView/settingToggle");
    r.Click("InfomationPageView/notationEngineering");
    EXPECT_EQ(r.Text("MainPageView", "m_CoinText"), "123e6");
    r.Do("notation units");
    EXPECT_EQ(r.Text("MainPageView", "m_CoinText"), units) << "the console's switch redraws as well";
    r.Do("restart");
    r.Do("advance 1");
    EXPECT_EQ(r.Do("notation")["notation"], "units");
}

TEST(MergeAllButton, ShowsFromItsLevel)
{
    StatsRun r;
    r.Do("advance 1");
    // Levels 2 and 3 are the two sides of the limit at which the button appears.
    r.SetLevel(2);
    EXPECT_FALSE(r.Field("MainPageView", "m_MergeAllButton")["active"]);
    r.SetLevel(3);
    EXPECT_TRUE(r.Field("MainPageView", "m_MergeAllButton")["active"]);
    r.Do(PAST_THE_GUIDE_LINE);
    // Takes the alerts raised so far, so that the one read below comes from the button.
    r.Do("state");
    // This test buys no vehicle, so the press finds nothing to merge and answers with an alert.
    r.Click("MainPageView/m_MergeAllButton");
    auto alerts = r.Do("state")["alerts"];
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "No pair to merge");
}

} // namespace
