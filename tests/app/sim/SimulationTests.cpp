// The economy simulator: fast-forwarded play is frame-by-frame play, minute for minute; its rows,
// its plot, its pacing section, and a designer's broken table refused before any play.
#include "app/console/BotPlayer.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/GameRun.h"
#include "app/console/StartupTables.h"
#include "app/sim/Pacing.h"
#include "app/sim/SimJobs.h"
#include "app/sim/SimPlots.h"
#include "app/sim/Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using lapmerge::SimRow;

std::vector<SimRow> Play(lapmerge::SimStrategy strategy, double minutes, bool fastForward,
                         int64_t* steps = nullptr)
{
    lapmerge::SimOptions o;
    o.strategy = strategy;
    o.hours = minutes / 60.0;
    o.seed = 3;
    o.fastForward = fastForward;
    o.idleSessionMinutes = 2.0;
    o.idleAwayHours = 0.05;
    lapmerge::Simulation sim(o);
    std::vector<SimRow> rows;
    sim.Run([&](const SimRow& r) { rows.push_back(r); });
    if (steps)
    {
        *steps = sim.StepsTaken();
    }
    return rows;
}

struct TempDir
{
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "lapmerge-simtest-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Simulation, FastForwardPaysTheLapsAndDropsOfFrameByFramePlay)
{
    // Each kind of player: the attentive one's gestures, the windows of the one who uses every
    // screen, the idle one's offline return. Every minute's coins (exact), laps and levels agree.
    struct Case
    {
        lapmerge::SimStrategy strategy;
        double minutes;
    };
    for (const Case& c : {Case{lapmerge::SimStrategy::Attentive, 8.0},
                          Case{lapmerge::SimStrategy::Screens, 4.0}, Case{lapmerge::SimStrategy::Idle, 6.0}})
    {
        SCOPED_TRACE(lapmerge::StrategyName(c.strategy));
        int64_t fastSteps = 0, fineSteps = 0;
        auto fast = Play(c.strategy, c.minutes, true, &fastSteps);
        auto fine = Play(c.strategy, c.minutes, false, &fineSteps);
        ASSERT_EQ(fast.size(), fine.size());
        ASSERT_GE(fast.size(), static_cast<size_t>(c.minutes));
        for (size_t i = 0; i < fast.size(); ++i)
        {
            SCOPED_TRACE("minute " + std::to_string(fast[i].minute));
            EXPECT_EQ(fast[i].gold, fine[i].gold);
            EXPECT_EQ(fast[i].laps, fine[i].laps);
            EXPECT_EQ(fast[i].highestLevel, fine[i].highestLevel);
            EXPECT_EQ(fast[i].playerLevel, fine[i].playerLevel);
            EXPECT_EQ(fast[i].diamonds, fine[i].diamonds);
            EXPECT_EQ(fast[i].running, fine[i].running);
            EXPECT_EQ(fast[i].online, fine[i].online);
        }
        EXPECT_GT(fast.back().laps, 0) << "vehicles ran laps";
        EXPECT_LT(fastSteps * 2, fineSteps) << "idle stretches were taken in long frames";
    }
}

TEST(Simulation, TheAttentivePlayerPlaysAsTheGamesOwnBot)
{
    // The simulator drives the bot's decisions and must not overrule them: a shop the bot opens to
    // buy in, a jump prompt's free upgrade, a level-up over a drone's gift window. Played frame by
    // frame on the same start, the two games are the same coin for coin.
    lapmerge::RegisterConsoleCommands();
    constexpr double kMinutes = 7.0;
    lapmerge::SimOptions o;
    o.strategy = lapmerge::SimStrategy::Attentive;
    o.hours = kMinutes / 60.0;
    o.seed = 3;
    o.fastForward = false;
    lapmerge::Simulation sim(o);
    std::vector<SimRow> rows;
    sim.Run([&](const SimRow& r) { rows.push_back(r); });

    TempDir dir;
    lapmerge::RunOptions run;
    run.seed = o.seed;
    run.headless = true;
    run.skipFirstGuide = true;
    run.clockLocalTicks = *engine::Clock::Parse("2026-01-05 08:00:00");
    run.utcOffsetSeconds = 0;
    run.rewardedAds = false;
    lapmerge::GameRun game(run);
    fs::path report = dir.path / "bot.csv";
    ASSERT_EQ(lapmerge::RunBot(game, kMinutes / 60.0, report.string()), 0);
    std::istringstream lines(Read(report));
    std::string line;
    std::getline(lines, line); // the header
    size_t minute = 0;
    for (; std::getline(lines, line) && minute < rows.size(); ++minute)
    {
        SCOPED_TRACE("minute " + std::to_string(minute));
        // minute,gold,income_per_sec,highest_level,player_level,parked,running
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, ',');)
        {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 7u) << line;
        EXPECT_EQ(rows[minute].gold, cells[1]);
        EXPECT_EQ(std::to_string(rows[minute].highestLevel), cells[3]);
        EXPECT_EQ(std::to_string(rows[minute].playerLevel), cells[4]);
    }
    EXPECT_GE(minute, static_cast<size_t>(kMinutes));
    EXPECT_GE(rows.back().highestLevel, 10) << "the bot's shop and free upgrades were used";
}

TEST(Simulation, RowsHaveTheDocumentedColumnsAndExactCoins)
{
    EXPECT_STREQ(
        lapmerge::SimCsvHeader(),
        "strategy,minute,gold,income_per_sec,highest_level,player_level,diamonds,laps,parked,running,online");
    SimRow r;
    r.minute = 61;
    r.gold = "123456789012345678901234567890";
    r.income = 1234.6;
    r.highestLevel = 17;
    r.playerLevel = 9;
    r.diamonds = 40;
    r.laps = 812;
    r.parked = 5;
    r.running = 6;
    r.online = false;
    EXPECT_EQ(lapmerge::SimCsvRow("idle", r),
              "idle,61,123456789012345678901234567890,1235,17,9,40,812,5,6,0");
    // A row sent back from a run played side by side comes back whole, its income to the last bit.
    r.income = 0.1 + 0.2;
    SimRow back;
    ASSERT_TRUE(lapmerge::DecodeSimRow(lapmerge::EncodeSimRow(r), back));
    EXPECT_EQ(lapmerge::SimCsvRow("idle", back), lapmerge::SimCsvRow("idle", r));
    EXPECT_EQ(back.income, r.income);
    EXPECT_EQ(back.online, r.online);
    for (const char* bad :
         {"", "R\t1\t2", "R\tx\t5\t0x1p+0\t1\t1\t0\t0\t0\t0\t1", "R\t1\t5\t0x1p+0\t1\t1\t0\t0\t0\t0\t2"})
    {
        EXPECT_FALSE(lapmerge::DecodeSimRow(bad, back)) << bad;
    }
}

TEST(Simulation, ABrokenTableIsRefusedWithWhereItIsBroken)
{
    TempDir dir;
    std::string text = Read(fs::path(LAPMERGE_DEFAULT_RESOURCES) / "NewConfigs" / "HeroAttributemain.txt");
    // Line 3 cut short after its first cells.
    size_t line3 = text.find('\n', text.find('\n') + 1) + 1;
    std::string broken = text.substr(0, line3) + text.substr(line3, 6) + text.substr(text.find('\n', line3));
    std::ofstream(dir.path / "HeroAttributemain.txt", std::ios::binary) << broken;
    std::ofstream(dir.path / "Heroes.txt") << "id\n1\n";

    auto problems = lapmerge::CheckTablesAtStart({}, dir.path.string());
    std::string all;
    for (const auto& p : problems)
    {
        all += p + "\n";
    }
    EXPECT_NE(all.find("Heroes.txt: not one of the game's tables"), std::string::npos) << all;
    EXPECT_NE(all.find("HeroAttributemain line 3"), std::string::npos) << all;

    // What the reader forgives and the game must not: a cell too many, an embedded NUL, a
    // byte-order mark (the title's first column is then not "id"). The same check runs at the game's
    // start, in `lapmerge-tables validate` and here.
    for (const auto& [what, changed] : std::vector<std::pair<std::string, std::string>>{
             {"a cell too many", text.substr(0, line3) + "x\t" + text.substr(line3)},
             {"an embedded NUL", text.substr(0, line3) + std::string(1, '\0') + text.substr(line3)},
             {"a byte-order mark", "\xEF\xBB\xBF" + text}})
    {
        TempDir one;
        std::ofstream(one.path / "HeroAttributemain.txt", std::ios::binary) << changed;
        EXPECT_FALSE(lapmerge::CheckTablesAtStart({}, one.path.string()).empty()) << what;
    }

    // A clean copy plays: only the tables it holds are replaced.
    TempDir good;
    std::ofstream(good.path / "HeroAttributemain.txt", std::ios::binary) << text;
    EXPECT_EQ(lapmerge::CheckTablesAtStart({}, good.path.string()), std::vector<std::string>{});
    EXPECT_FALSE(lapmerge::CheckTablesAtStart({}, (dir.path / "missing").string()).empty());
}

TEST(Simulation, EveryShippedTableCanBeOverlaid)
{
    // Each shipped table, copied alone into a folder, is taken as one of the game's tables (the
    // file is named by the catalogue's path: GainBuff.txt, not its record's GainBuffmain).
    fs::path shipped = fs::path(LAPMERGE_DEFAULT_RESOURCES) / "NewConfigs";
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(shipped))
    {
        if (entry.path().extension() != ".txt")
        {
            continue;
        }
        TempDir dir;
        fs::copy_file(entry.path(), dir.path / entry.path().filename());
        EXPECT_EQ(lapmerge::CheckTablesAtStart({}, dir.path.string()), std::vector<std::string>{})
            << entry.path().filename();
        ++tables;
    }
    EXPECT_EQ(tables, 24);
}

// The plot itself is drawn by tests/app/sim/sim_plot.sh, in a process of its own.
TEST(Simulation, AShortRunWritesItsPacingSection)
{
    TempDir dir;
    std::vector<lapmerge::SimSeries> series{{"attentive", Play(lapmerge::SimStrategy::Attentive, 3.0, true)},
                                            {"idle", Play(lapmerge::SimStrategy::Idle, 3.0, true)}};
    fs::path readme = dir.path / "README.md";
    std::ofstream(readme) << "# Tables\n\n## The economy\n\nkept\n\n## Pacing (old)\n\nold text\n\n## Pacing "
                             "(more)\n\nold too\n\n## The other tables\n\nkept too\n";
    std::string section = lapmerge::PacingSection(series, 0.05, 3, "");
    ASSERT_EQ(lapmerge::ReplacePacingSection(readme.string(), section), "");
    std::string out = Read(readme);
    EXPECT_EQ(out.find("old"), std::string::npos) << out;
    EXPECT_NE(out.find("kept\n"), std::string::npos);
    EXPECT_NE(out.find("## The other tables\n\nkept too"), std::string::npos);
    EXPECT_NE(out.find("| 5 |"), std::string::npos) << out;
    EXPECT_NE(out.find("| 40 | not in 3 min | not in 3 min |"), std::string::npos) << out;
    EXPECT_NEAR(lapmerge::Log10Amount("1000"), 3.0, 1e-9);
    EXPECT_NEAR(lapmerge::Log10Amount("25" + std::string(40, '0')), 41.39794, 1e-4);
}

} // namespace
