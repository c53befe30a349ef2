/*
 * Measures simulated games against fixed time targets and turns the outcome into a report and an
 * exit status. RunPacingCheck builds one game per seed and strategy, has RunSideBySide play them,
 * groups the series by seed and hands the groups to CheckPacing. That runs the Check functions
 * part by part, and they turn rows into game minutes with VehicleAt and PlayerAt. They share one
 * PacingResult through Checker: the first miss is kept and ends the checking, so the order of
 * parts and seeds decides which miss is reported.
 */
#include "app/sim/PacingCheck.h"

#include "app/sim/Pacing.h"
#include "app/sim/SimJobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace lapmerge {
namespace {

constexpr double kHour = 60.0;
constexpr double kDay = 24.0 * kHour;
constexpr int kTopLevel = 50;

// "42 min", "5.3 h", "2.4 days".
std::string Span(double minutes)
{
    // The unit changes at two hours and at two days: 90 gives "90 min", a deadline of 1440 gives
    // "24.0 h" and 2880 gives "2.0 days".
    if (minutes < 120.0)
    {
        return fmt::format("{:.0f} min", minutes);
    }
    if (minutes < 48.0 * kHour)
    {
        return fmt::format("{:.1f} h", minutes / kHour);
    }
    return fmt::format("{:.1f} days", minutes / kDay);
}

// The answer points into runs.series, so it is valid only while that vector is left unchanged.
// Callers take nullptr to mean that the strategy was not played and skip its targets.
const SimSeries* Find(const SeedRuns& runs, const char* name)
{
    for (const auto& s : runs.series)
    {
        if (s.name == name)
        {
            return &s;
        }
    }
    return nullptr;
}

// The minute a vehicle level (or a player level) was first had; nullopt when never in the run.
std::optional<double> VehicleAt(const SimSeries& s, int level)
{
    // The rows are in time order, so the first match is the earliest. Testing with >= also finds a
    // level that was jumped over: rows showing 4 and then 6 put level 5 at the second.
    for (const auto& r : s.rows)
    {
        if (r.highestLevel >= level)
        {
            return r.minute;
        }
    }
    return std::nullopt;
}

std::optional<double> PlayerAt(const SimSeries& s, int level)
{
    for (const auto& r : s.rows)
    {
        if (r.playerLevel >= level)
        {
            return r.minute;
        }
    }
    return std::nullopt;
}

// How far the run got, which separates a missed target from one the run was too short to show.
double End(const SimSeries& s)
{
    return s.rows.empty() ? 0.0 : s.rows.back().minute;
}

// Sorts targets into held, missed or undecided and writes that straight into the caller's
// PacingResult, which must outlive it. Once a miss is recorded, Within, Between and Miss do
// nothing more.
class Checker
{
  public:
    explicit Checker(PacingResult& result) : m_result(result) {}

    bool Missed() const { return !m_result.missed.empty(); }

    // A level to be had within `deadline` minutes.
    void Within(const std::string& who, const std::string& what, std::optional<double> at, double end,
                double deadline)
    {
        if (Missed())
        {
            return;
        }
        // With a deadline of 5, a level had at 4 counts as held and one had at 7 is a miss. A
        // level not had is a miss if the run ended at 5 or later, but undecided if it ended at 3,
        // since it could still have come in time.
        if (at && *at <= deadline)
        {
            ++m_result.checked;
        }
        else if (at || end >= deadline)
        {
            Miss(fmt::format("{}: {} {}, the target is within {}", who, what,
                             at ? "at " + Span(*at) : "not in " + Span(end), Span(deadline)));
        }
        else
        {
            ++m_result.undecided;
        }
    }

    // A level to be had between `low` and `high` minutes (no `high`: not before `low`).
    void Between(const std::string& who, const std::string& what, std::optional<double> at, double end,
                 double low, std::optional<double> high)
    {
        if (Missed())
        {
            return;
        }
        std::string target =
            high ? fmt::format("between {} and {}", Span(low), Span(*high)) : "not before " + Span(low);
        // Both bounds are allowed values: for 2 to 5 days, 2880 and 7200 minutes pass, while 2879
        // and 7201 miss.
        if (at && (*at < low || (high && *at > *high)))
        {
            Miss(fmt::format("{}: {} at {}, the target is {}", who, what, Span(*at), target));
        }
        else if (!at && high && end >= *high)
        {
            Miss(fmt::format("{}: {} not in {}, the target is {}", who, what, Span(end), target));
        }
        else if (at || end >= low)
        {
            // Without an upper bound, not having the level is a success as soon as the run has
            // lasted to `low`: a 60-day run that never shows level 50 holds "not before 30 days",
            // a 20-day run leaves it undecided.
            ++m_result.checked;
        }
        else
        {
            ++m_result.undecided;
        }
    }

    void Miss(std::string text)
    {
        if (!Missed())
        {
            m_result.missed = std::move(text);
        }
    }

    void Count(bool decided) { ++(decided ? m_result.checked : m_result.undecided); }

  private:
    PacingResult& m_result;
};

void CheckEarly(const SeedRuns& runs, Checker& check)
{
    for (const char* name : {"attentive", "screens", "idle"})
    {
        const SimSeries* s = Find(runs, name);
        if (!s)
        {
            continue;
        }
        std::string who = fmt::format("seed {}, {}", runs.seed, name);
        bool idle = std::string(name) == "idle";
        check.Within(who, "vehicle level 5", VehicleAt(*s, 5), End(*s), 5.0);
        check.Within(who, "vehicle level 10", VehicleAt(*s, 10), End(*s), 30.0);
        check.Within(who, "vehicle level 20", VehicleAt(*s, 20), End(*s), idle ? kDay : 6.0 * kHour);
        if (!idle)
        {
            // The idle player is away for most of the first hour.
            check.Within(who, "player level 10", PlayerAt(*s, 10), End(*s), kHour);
        }
    }
}

void CheckLongGame(const SeedRuns& runs, Checker& check)
{
    const SimSeries* s = Find(runs, "attentive");
    if (!s)
    {
        return;
    }
    std::string who = fmt::format("seed {}, attentive", runs.seed);
    check.Between(who, "vehicle level 30", VehicleAt(*s, 30), End(*s), 2.0 * kDay, 5.0 * kDay);
    check.Between(who, "vehicle level 40", VehicleAt(*s, 40), End(*s), 7.0 * kDay, 20.0 * kDay);
    check.Between(who, "vehicle level 50", VehicleAt(*s, 50), End(*s), 30.0 * kDay, std::nullopt);
}

void CheckFairness(const SeedRuns& runs, Checker& check)
{
    const SimSeries* attentive = Find(runs, "attentive");
    if (!attentive)
    {
        return;
    }
    double end = End(*attentive);
    for (int level = 20; level <= kTopLevel && !check.Missed(); ++level)
    {
        auto at = VehicleAt(*attentive, level);
        if (const SimSeries* screens = Find(runs, "screens"))
        {
            // The screens player takes no less than half the attentive player's time.
            auto s = VehicleAt(*screens, level);
            // If the attentive player has a level at 600, the screens player may have it from 300
            // on; 250 is a miss.
            if (s && at && *s < *at / 2.0)
            {
                check.Miss(
                    fmt::format("seed {}: the screens player has vehicle level {} at {}, the attentive "
                                "at {}; the target is no less than half of it",
                                runs.seed, level, Span(*s), Span(*at)));
            }
            else if (s && !at && *s < end / 2.0)
            {
                // The attentive player needs longer than the whole run, so half of its time is
                // more than end / 2. A screens player who was there before end / 2 is therefore
                // too quick, whatever the attentive time would have been.
                check.Miss(
                    fmt::format("seed {}: the screens player has vehicle level {} at {}, the attentive "
                                "not in {}; the target is no less than half of its time",
                                runs.seed, level, Span(*s), Span(end)));
            }
            else
            {
                check.Count(s && at);
            }
        }
        if (const SimSeries* idle = Find(runs, "idle"); idle && at && !check.Missed())
        {
            // The idle player takes no more than four times it.
            auto i = VehicleAt(*idle, level);
            double limit = 4.0 * *at;
            // With the attentive player at 1000 the limit is 4000: the idle player misses by
            // having the level at 4500, or by not having it in a run that lasts to 4000 or beyond.
            // A run ending at 3000 leaves it undecided.
            if ((i && *i > limit) || (!i && End(*idle) >= limit))
            {
                check.Miss(
                    fmt::format("seed {}: the idle player has vehicle level {} {}, the attentive at {}; "
                                "the target is no more than four times it ({})",
                                runs.seed, level, i ? "at " + Span(*i) : "not in " + Span(End(*idle)),
                                Span(*at), Span(limit)));
            }
            else
            {
                check.Count(i.has_value());
            }
        }
    }
}

// Walks each series once with two clocks, `since` for the last rise of the highest level and
// `flatSince` for the last change of the coins. A row that brings the change resets its clock
// before the limit is tested.
void CheckNoStall(const SeedRuns& runs, Checker& check)
{
    for (const auto& s : runs.series)
    {
        if (check.Missed())
        {
            return;
        }
        if (s.rows.empty())
        {
            continue;
        }
        // The highest level rises at least once every 3 game days until the top one.
        double since = s.rows.front().minute;
        int level = s.rows.front().highestLevel;
        // The coins never stay the same for more than a day.
        double flatSince = since;
        const std::string* gold = &s.rows.front().gold;
        for (const auto& r : s.rows)
        {
            if (r.highestLevel > level)
            {
                level = r.highestLevel;
                since = r.minute;
            }
            // Exactly 4320 minutes on one level still pass, 4321 do not. From the top level on
            // only the coin rule applies.
            if (level < kTopLevel && r.minute - since > 3.0 * kDay)
            {
                check.Miss(
                    fmt::format("seed {}, {}: vehicle level {} from {} to {} without a higher one; the "
                                "target is a new level at least every 3 days",
                                runs.seed, s.name, level, Span(since), Span(r.minute)));
                return;
            }
            // A difference in either direction counts, so spending is a move as much as earning.
            if (r.gold != *gold)
            {
                gold = &r.gold;
                flatSince = r.minute;
            }
            else if (r.minute - flatSince > kDay)
            {
                check.Miss(fmt::format("seed {}, {}: the coins stay at {} from {} to {}; the target is that "
                                       "they move at least once a day",
                                       runs.seed, s.name, r.gold, Span(flatSince), Span(r.minute)));
                return;
            }
        }
        // Both rules together count as one target per player.
        check.Count(true);
    }
}

} // namespace

PacingResult CheckPacing(const std::vector<SeedRuns>& runs, bool earlyOnly)
{
    PacingResult result;
    Checker check(result);
    // Every seed is held to every target: the slowest of them for a deadline, the quickest for a
    // "not before".
    using Part = void (*)(const SeedRuns&, Checker&);
    // Early targets are checked for every seed before the next part begins, so a miss among them
    // in the last seed is named before a long game miss in the first.
    std::vector<Part> parts{CheckEarly};
    if (!earlyOnly)
    {
        parts.insert(parts.end(), {CheckLongGame, CheckFairness, CheckNoStall});
    }
    for (auto part : parts)
    {
        for (const auto& seed : runs)
        {
            part(seed, check);
        }
    }
    return result;
}

std::string PacingTargetsText()
{
    // These figures are written out by hand, not built from the checks above, so a changed target
    // has to be changed here too.
    return "early: vehicle level 5 within 5 min, 10 within 30 min, 20 within 6 h (idle: 24 h); player level "
           "10 within the first hour (attentive, screens)\n"
           "long game (attentive): vehicle level 30 between 2 and 5 days, 40 between 7 and 20 days, 50 not "
           "before 30 days\n"
           "fairness: from vehicle level 20 on, the screens player takes no less than half the attentive "
           "player's time to each level, the idle player no more than four times it\n"
           "no stall: every player's highest vehicle level rises at least once every 3 days until level 50, "
           "and its coins move at least once a day\n";
}

int RunPacingCheck(const std::vector<SimStrategy>& strategies, const SimOptions& base,
                   const std::vector<uint64_t>& seeds, int jobs, std::ostream* csv,
                   const std::string& plotPath, const std::string& pacingPath, bool earlyOnly)
{
    // Seeds on the outside, strategies on the inside: the games of one seed lie next to each
    // other, and the grouping below depends on that.
    std::vector<SimOptions> games;
    for (uint64_t seed : seeds)
    {
        for (auto strategy : strategies)
        {
            games.push_back(base);
            games.back().seed = seed;
            games.back().strategy = strategy;
        }
    }
    std::fprintf(stderr, "lapmerge-sim: checking the %spacing over %.2f game hours, %zu seed(s):\n%s",
                 earlyOnly ? "early " : "", base.hours, seeds.size(), PacingTargetsText().c_str());
    // Needs at least one game: std::clamp requires its upper bound to be no lower than 1, and
    // bySeed.front() further down requires an entry.
    auto runs = RunSideBySide(games, std::clamp(jobs, 1, static_cast<int>(games.size())));
    std::vector<SeedRuns> bySeed;
    bool failed = false;
    for (size_t i = 0; i < runs.size(); ++i)
    {
        uint64_t seed = games[i].seed;
        if (bySeed.empty() || bySeed.back().seed != seed)
        {
            bySeed.push_back({seed, base.hours, {}});
        }
        // A failure doesn't stop the loop, so each failed run is named before status 3 is
        // returned.
        if (!runs[i].error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: seed %llu, the %s player's run failed: %s\n",
                         static_cast<unsigned long long>(seed), runs[i].series.name.c_str(),
                         runs[i].error.c_str());
            failed = true;
            continue;
        }
        std::fprintf(stderr, "lapmerge-sim: seed %llu, %s played %.2f h in %.1f s (%lld steps)\n",
                     static_cast<unsigned long long>(seed), runs[i].series.name.c_str(), base.hours,
                     runs[i].wallSeconds, static_cast<long long>(runs[i].steps));
        bySeed.back().series.push_back(std::move(runs[i].series));
    }
    if (failed)
    {
        return 3;
    }
    for (const auto& seed : bySeed)
    {
        for (const auto& s : seed.series)
        {
            std::string line;
            for (int level : PacingLevels())
            {
                auto at = VehicleAt(s, level);
                line += fmt::format(" {}: {}", level, at ? Span(*at) : "-");
            }
            std::fprintf(stderr, "  seed %llu %-9s%s\n", static_cast<unsigned long long>(seed.seed),
                         s.name.c_str(), line.c_str());
        }
    }
    if (csv)
    {
        for (const auto& s : bySeed.front().series)
        {
            for (const auto& row : s.rows)
            {
                *csv << SimCsvRow(s.name, row) << '\n';
            }
        }
        // Flushing first makes a write error that was still hidden in the buffer show in the
        // stream's state.
        csv->flush();
        if (!*csv)
        {
            std::fprintf(stderr, "lapmerge-sim: writing the rows failed\n");
            return 2;
        }
    }
    if (!plotPath.empty())
    {
        if (auto error = WriteSimPlot(plotPath, bySeed.front().series, true); !error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: %s\n", error.c_str());
            return 2;
        }
    }
    // The rows and the plot are written by now, so a missed target still leaves them to look at.
    // The pacing section has to wait for the check because it is given the text of the miss.
    PacingResult result = CheckPacing(bySeed, earlyOnly);
    if (!pacingPath.empty())
    {
        std::string plotName = plotPath.empty() ? std::string() : plotPath;
        std::string section = PacingSectionOfSeeds(bySeed, plotName, result.missed);
        if (auto error = ReplacePacingSection(pacingPath, section); !error.empty())
        {
            std::fprintf(stderr, "lapmerge-sim: %s\n", error.c_str());
            return 2;
        }
    }
    if (!result.missed.empty())
    {
        std::fprintf(stderr, "lapmerge-sim: pacing target missed: %s\n", result.missed.c_str());
        return 1;
    }
    std::fprintf(stderr, "lapmerge-sim: pacing: %d targets held, %d beyond the end of the runs\n",
                 result.checked, result.undecided);
    return 0;
}

} // namespace lapmerge
