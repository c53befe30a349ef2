// The pacing targets against made-up runs: a run that meets them, each kind of miss named with its
// figures, and what a short run cannot decide left open.
#include "app/sim/PacingCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using lapmerge::SimRow;
using lapmerge::SimSeries;

constexpr int kDay = 1440;

// A player's run from the minutes it first has each vehicle level: player level 10 from minute 30,
// coins that move every row, rows every minute for the first day and every 10 minutes after.
SimSeries Series(const std::string& name, const std::map<int, int>& levelAt, int end)
{
    SimSeries s{name, {}};
    for (int minute = 0; minute <= end; minute += minute < kDay ? 1 : 10)
    {
        SimRow r;
        r.minute = minute;
        r.gold = std::to_string(1000 + minute);
        for (const auto& [level, at] : levelAt)
        {
            if (at <= minute)
            {
                r.highestLevel = level;
            }
        }
        r.playerLevel = minute >= 30 ? 10 : 1;
        s.rows.push_back(r);
    }
    return s;
}

lapmerge::SeedRuns Good(int end = 60 * kDay)
{
    // Attentive: level 20 at 2 h, 30 at 3 days, 40 at 12, 50 at 37; the idle player a day behind it
    // (four times its time at most), the screens player at three quarters of it.
    std::map<int, int> attentive{{1, 0}, {5, 3}, {10, 20}, {20, 120}};
    for (int level = 21; level <= 30; ++level)
    {
        attentive[level] = 120 + (3 * kDay - 120) * (level - 20) / 10;
    }
    for (int level = 31; level <= 40; ++level)
    {
        attentive[level] = 3 * kDay + 9 * kDay * (level - 30) / 10;
    }
    for (int level = 41; level <= 50; ++level)
    {
        attentive[level] = 12 * kDay + 25 * kDay * (level - 40) / 10;
    }
    std::map<int, int> idle, screens;
    for (const auto& [level, at] : attentive)
    {
        idle[level] = level >= 20 ? std::min(4 * at, at + kDay) : at;
        screens[level] = level >= 20 ? at * 3 / 4 : at;
    }
    return {
        1,
        end / 60.0,
        {Series("idle", idle, end), Series("attentive", attentive, end), Series("screens", screens, end)}};
}

TEST(PacingCheck, RunsThatMeetTheTargetsPassAndAShortRunLeavesTheLongGameOpen)
{
    auto full = lapmerge::CheckPacing({Good()});
    EXPECT_EQ(full.missed, "");
    EXPECT_EQ(full.undecided, 0);
    EXPECT_GT(full.checked, 10);

    // Two days: the early targets are decided, the long game's are not (nor missed).
    auto shortRun = lapmerge::CheckPacing({Good(2 * kDay)});
    EXPECT_EQ(shortRun.missed, "");
    EXPECT_GT(shortRun.undecided, 0);
    EXPECT_GT(shortRun.checked, 8);
}

TEST(PacingCheck, TheFirstTargetMissedIsNamedWithItsFigures)
{
    struct Case
    {
        const char* what;
        void (*change)(lapmerge::SeedRuns&);
        const char* missed;
    };
    const Case cases[] = {
        {"a slow start",
         [](lapmerge::SeedRuns& r) {
             for (auto& row : r.series[1].rows)
             {
                 row.highestLevel = row.minute < 60 ? std::min(row.highestLevel, 9) : row.highestLevel;
             }
         },
         "seed 1, attentive: vehicle level 10 at 60 min, the target is within 30 min"},
        {"a long game that is too quick",
         [](lapmerge::SeedRuns& r) {
             for (auto& row : r.series[1].rows)
             {
                 row.highestLevel = row.minute >= kDay ? std::max(row.highestLevel, 30) : row.highestLevel;
             }
         },
         "seed 1, attentive: vehicle level 30 at 24.0 h, the target is between 2.0 days and 5.0 days"},
        {"screens far ahead",
         [](lapmerge::SeedRuns& r) {
             for (auto& row : r.series[2].rows)
             {
                 row.highestLevel = row.minute >= 600 ? std::max(row.highestLevel, 25) : row.highestLevel;
             }
         },
         "seed 1: the screens player has vehicle level 23 at 10.0 h, the attentive at 23.0 h; the target is "
         "no "
         "less than half of it"},
        {"a stall",
         [](lapmerge::SeedRuns& r) {
             for (auto& row : r.series[0].rows)
             {
                 row.highestLevel = std::min(row.highestLevel, 33);
             }
         },
         "seed 1: the idle player has vehicle level 34 not in 60.0 days, the attentive at 6.6 days; the "
         "target "
         "is no more than four times it (26.4 days)"},
        {"flat coins",
         [](lapmerge::SeedRuns& r) {
             for (auto& row : r.series[1].rows)
             {
                 if (row.minute >= 10 * kDay && row.minute <= 12 * kDay)
                 {
                     row.gold = "5";
                 }
             }
         },
         "seed 1, attentive: the coins stay at 5 from 10.0 days to 11.0 days; the target is that they move "
         "at least once a day"},
    };
    for (const auto& c : cases)
    {
        auto runs = Good();
        c.change(runs);
        EXPECT_EQ(lapmerge::CheckPacing({runs}).missed, c.missed) << c.what;
    }
    // A level held more than three days without a higher one, in the slowest seed of two.
    auto slow = Good();
    slow.seed = 7;
    for (auto& row : slow.series[1].rows)
    {
        if (row.minute >= 20 * kDay && row.minute < 25 * kDay)
        {
            row.highestLevel = std::min(row.highestLevel, 43);
        }
    }
    for (auto& s : slow.series)
    {
        if (s.name != "attentive")
        {
            s.rows.clear();
        }
    }
    auto missed = lapmerge::CheckPacing({Good(), slow}).missed;
    EXPECT_EQ(missed,
              "seed 7, attentive: vehicle level 43 from 19.5 days to 22.5 days without a higher one; the "
              "target is a new level at least every 3 days");
}

} // namespace
