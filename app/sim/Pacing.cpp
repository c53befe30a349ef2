#include "app/sim/Pacing.h"

#include "app/sim/PacingCheck.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace lapmerge {

const std::vector<int>& PacingLevels()
{
    static const std::vector<int> levels{5, 10, 20, 30, 40, 50};
    return levels;
}

namespace {

// "42 min", "5.3 h", "2.4 days": the unit that reads best for the span.
std::string Span(int minutes)
{
    if (minutes < 120)
    {
        return fmt::format("{} min", minutes);
    }
    if (minutes < 48 * 60)
    {
        return fmt::format("{:.1f} h", minutes / 60.0);
    }
    return fmt::format("{:.1f} days", minutes / 1440.0);
}

std::string Reached(const SimSeries& s, int level, double hours)
{
    for (const auto& r : s.rows)
    {
        if (r.highestLevel >= level)
        {
            return Span(r.minute);
        }
    }
    return "not in " + Span(static_cast<int>(hours * 60.0));
}

} // namespace

namespace {

void Players(std::ostream& out)
{
    out << "- idle: comes back every 3 hours for a 10-minute session; the game is closed in between and\n"
        << "  pays its offline earnings on the return;\n"
        << "- attentive: keeps the game open and looks twice a second, as the game's own bot: opens\n"
        << "  boxes, merges every pair, keeps the track full with its best vehicles, buys the better buy\n"
        << "  (quick-buy button or shop), takes a jump prompt's free upgrade, buys equipment that pays\n"
        << "  back within 20 hours, claims tasks;\n"
        << "- screens: attentive, and once a minute uses the other screens: the wheel's free spins, the\n"
        << "  speed-up, the shop's best vehicle that coins buy, diamonds for the offline earnings.\n\n";
}

} // namespace

std::string PacingSectionOfSeeds(const std::vector<SeedRuns>& runs, const std::string& plotName,
                                 const std::string& missed)
{
    std::ostringstream out;
    double hours = runs.empty() ? 0.0 : runs.front().hours;
    std::string seeds;
    for (const auto& r : runs)
    {
        seeds += (seeds.empty() ? "" : ",") + std::to_string(r.seed);
    }
    out << "## Pacing\n\n"
        << fmt::format(
               "Written by `lapmerge-sim --check-pacing --days {:g} --seeds {} --pacing "
               "resources/NewConfigs/README.md --plot FILE` (do not edit by hand; run it again after "
               "changing a table). It plays the game itself, headless, for each kind of player and gives "
               "the time of play (the player's own time, hours away included) to each vehicle level:\n\n",
               hours / 24.0, seeds);
    Players(out);
    out << fmt::format("{:g} game days; each cell gives seeds {} in that order.\n\n", hours / 24.0, seeds)
        << "| Vehicle level |";
    const auto& names = runs.empty() ? std::vector<SimSeries>{} : runs.front().series;
    for (const auto& s : names)
    {
        out << ' ' << s.name << " |";
    }
    out << "\n|---|";
    for (size_t i = 0; i < names.size(); ++i)
    {
        out << "---|";
    }
    out << '\n';
    for (int level : PacingLevels())
    {
        out << "| " << level << " |";
        for (size_t i = 0; i < names.size(); ++i)
        {
            std::string cell;
            for (const auto& r : runs)
            {
                cell += (cell.empty() ? "" : " / ") +
                        (i < r.series.size() ? Reached(r.series[i], level, hours) : std::string("-"));
            }
            out << ' ' << cell << " |";
        }
        out << '\n';
    }
    out << "| at the end (seed " << (runs.empty() ? 0 : runs.front().seed) << ") |";
    for (const auto& s : names)
    {
        const SimRow* last = s.rows.empty() ? nullptr : &s.rows.back();
        out << ' '
            << (last ? fmt::format("level {}, player level {}", last->highestLevel, last->playerLevel) : "")
            << " |";
    }
    out << "\n\n";
    out << "The targets (`lapmerge-sim --check-pacing`, every seed held to each):\n\n";
    std::istringstream targets(PacingTargetsText());
    for (std::string line; std::getline(targets, line);)
    {
        out << "- " << line << '\n';
    }
    out << '\n'
        << (missed.empty() ? std::string("These runs meet every target.")
                           : "These runs miss a target: " + missed + ".")
        << "\n\n";
    if (!plotName.empty())
    {
        out << "The first seed's runs plotted over the whole time, on a logarithmic time axis: " << plotName
            << ".\n\n";
    }
    out << "`./check` plays the short form, `lapmerge-sim --check-pacing --targets early`, for seed 1: the\n"
        << "attentive and screens players over 6 game hours, the idle player over a day.\n";
    return out.str();
}

std::string PacingSection(const std::vector<SimSeries>& series, double hours, uint64_t seed,
                          const std::string& plotName)
{
    std::ostringstream out;
    out << "## Pacing\n\n"
        << "Written by `lapmerge-sim --pacing resources/NewConfigs/README.md` (do not edit by hand; run it\n"
        << "again after changing a table). It plays the game itself, headless, for each kind of player and\n"
        << "gives the time of play (the player's own time, hours away included) to each vehicle level:\n\n";
    Players(out);
    out << fmt::format("{} game hours, seed {}.\n\n", hours, seed) << "| Vehicle level |";
    for (const auto& s : series)
    {
        out << ' ' << s.name << " |";
    }
    out << "\n|---|";
    for (size_t i = 0; i < series.size(); ++i)
    {
        out << "---|";
    }
    out << '\n';
    for (int level : PacingLevels())
    {
        out << "| " << level << " |";
        for (const auto& s : series)
        {
            out << ' ' << Reached(s, level, hours) << " |";
        }
        out << '\n';
    }
    out << "| at the end |";
    for (const auto& s : series)
    {
        const SimRow* last = s.rows.empty() ? nullptr : &s.rows.back();
        out << ' '
            << (last ? fmt::format("level {}, player level {}", last->highestLevel, last->playerLevel) : "")
            << " |";
    }
    out << "\n\n";
    if (!plotName.empty())
    {
        out << "The same runs plotted (`--plot`): " << plotName << ".\n\n";
    }
    out << "`lapmerge-tables simulate` is the quick model of the core loop alone (no boxes on the\n"
        << "board, no windows, no boosts); `ShippedTables.EconomyMeetsThePacingTargets` runs it against the\n"
        << "targets: vehicle level 5 within 5 minutes, 10 within 30 minutes, 20 within 6 hours, player\n"
        << "level 10 within the first hour.\n";
    return out.str();
}

std::string ReplacePacingSection(const std::string& path, const std::string& section)
{
    std::ifstream in(path);
    if (!in)
    {
        return "pacing: cannot read " + path;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    in.close();
    std::ostringstream out;
    bool skipping = false;
    bool written = false;
    for (const auto& line : lines)
    {
        bool heading = line.rfind("## ", 0) == 0;
        if (heading && line.rfind("## Pacing", 0) == 0)
        {
            if (!written)
            {
                out << section << '\n';
                written = true;
            }
            skipping = true;
            continue;
        }
        if (heading)
        {
            skipping = false;
        }
        if (!skipping)
        {
            out << line << '\n';
        }
    }
    if (!written)
    {
        out << '\n' << section;
    }
    // Written beside and moved over, so a failed write leaves the README as it was.
    std::string temp = path + ".new";
    {
        std::ofstream file(temp, std::ios::trunc);
        file << out.str();
        if (!file.flush())
        {
            return "pacing: cannot write " + temp;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        std::remove(temp.c_str());
        return "pacing: cannot replace " + path;
    }
    return {};
}

} // namespace lapmerge
