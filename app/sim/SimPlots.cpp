/*
 * Turns the rows of simulated runs into one PNG of four panels, with one coloured line per series.
 * Series go in with rows in time order; each panel holds a function that picks its number from a
 * row, and the same drawing loop serves all four. Coin amounts arrive as decimal text and pass
 * through Log10Amount first. Failures come back as text, and the output file is checked both
 * before and after drawing.
 */
#include "app/sim/SimPlots.h"

#include <plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace lapmerge {

double Log10Amount(const std::string& amount)
{
    std::string digits;
    for (char c : amount)
    {
        if (c == '.')
        {
            break;
        }
        if (c >= '0' && c <= '9')
        {
            digits += c;
        }
    }
    // For all zeros the search returns npos, and the clamp to the size then erases everything, so
    // "000" ends up empty.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty() || (!amount.empty() && amount[0] == '-'))
    {
        return 0.0;
    }
    // Fifteen digits fit a double exactly; the digits cut off are counted as powers of ten.
    // 123456789012345678 gives log10(123456789012345) + 3, about 17.09.
    double lead = std::stod(digits.substr(0, 15));
    return std::log10(lead) + static_cast<double>(digits.size() - std::min<size_t>(digits.size(), 15));
}

namespace {

// The value function already returns the log10 where the panel is logarithmic; the flag only picks
// the axis style.
struct Panel
{
    const char* title;
    const char* axis;
    bool logarithmic;
    std::function<double(const SimRow&)> value;
};

// Colours of the lines by strategy order (cmap0 slots 1 to 3 are set to these).
constexpr int kColours[][3] = {{200, 60, 40}, {30, 110, 200}, {40, 150, 60}, {150, 80, 170}};

} // namespace

std::string WriteSimPlot(const std::string& path, const std::vector<SimSeries>& series, bool logTime)
{
    if (series.empty() ||
        std::all_of(series.begin(), series.end(), [](const SimSeries& s) { return s.rows.empty(); }))
    {
        return "plot: nothing to draw";
    }
    // PLplot reports a file it cannot open on its own terms and ends the process: look first.
    if (FILE* probe = std::fopen(path.c_str(), "wb"))
    {
        std::fclose(probe);
    }
    else
    {
        return "plot: cannot write " + path;
    }
    const Panel panels[] = {
        {"Highest vehicle level", "level", false, [](const SimRow& r) { return double(r.highestLevel); }},
        {"Player level", "level", false, [](const SimRow& r) { return double(r.playerLevel); }},
        {"Coins", "log10 coins", true, [](const SimRow& r) { return Log10Amount(r.gold); }},
        {"Income a second", "log10 coins/s", true,
         [](const SimRow& r) { return r.income > 1.0 ? std::log10(r.income) : 0.0; }},
    };
    auto pls = std::make_unique<plstream>();
    // Device, file name, page and subpage layout have to be set before init, which opens the
    // output with them.
    pls->sdev("pngcairo");
    pls->sfnam(path.c_str());
    pls->spage(0, 0, 1200, 900, 0, 0);
    pls->scolbg(255, 255, 255);
    pls->scol0(15, 0, 0, 0);
    for (int i = 0; i < 4; ++i)
    {
        pls->scol0(i + 1, kColours[i][0], kColours[i][1], kColours[i][2]);
    }
    pls->ssub(2, 2);
    pls->init();
    pls->schr(0.0, 0.9);
    double hours = 0.0;
    for (const auto& s : series)
    {
        if (!s.rows.empty())
        {
            hours = std::max(hours, s.rows.back().minute / 60.0);
        }
    }
    // A run with only its minute 0 row would otherwise give an axis of no width.
    hours = std::max(hours, 1.0 / 60.0);
    // On a logarithmic time axis the first minute is where it starts, so the first hour is as
    // readable as the last month.
    double firstHour = 1.0 / 60.0;
    auto timeOf = [&](double h) { return logTime ? std::log10(h) : h; };
    for (const auto& panel : panels)
    {
        double top = 1.0;
        for (const auto& s : series)
        {
            for (const auto& r : s.rows)
            {
                top = std::max(top, panel.value(r));
            }
        }
        pls->col0(15);
        // PLplot labels an axis as logarithmic but takes no logarithms itself, so limits and
        // points are passed as log10 values.
        int axes = logTime ? (panel.logarithmic ? 30 : 12) : (panel.logarithmic ? 20 : 2);
        double from = logTime ? timeOf(firstHour) : 0.0;
        // Twice the first minute keeps the range open for a one-minute run: from about -1.78 to
        // -1.48.
        double to = logTime ? timeOf(std::max(hours, 2.0 * firstHour)) : hours;
        pls->env(from, to, 0.0, std::ceil(top * 1.05), 0, axes);
        pls->lab(logTime ? "hours of play (logarithmic)" : "hours of play", panel.axis, panel.title);
        for (size_t i = 0; i < series.size(); ++i)
        {
            std::vector<PLFLT> x, y;
            for (const auto& r : series[i].rows)
            {
                // Minute 0 has no logarithm.
                if (logTime && r.minute < 1)
                {
                    continue;
                }
                x.push_back(timeOf(r.minute / 60.0));
                y.push_back(panel.value(r));
            }
            if (x.empty())
            {
                continue;
            }
            // The legend uses the same formula, so both must change together; a fifth series gets
            // the first colour again.
            pls->col0(static_cast<PLINT>(i % 4 + 1));
            pls->width(2.0);
            pls->line(static_cast<PLINT>(x.size()), x.data(), y.data());
            pls->width(1.0);
        }
        // The legend in each panel's top left corner.
        std::vector<PLINT> opts(series.size(), PL_LEGEND_LINE), colours, styles(series.size(), 1);
        std::vector<PLINT> textColours(series.size(), 15);
        std::vector<PLFLT> widths(series.size(), 2.0);
        std::vector<const char*> names;
        for (size_t i = 0; i < series.size(); ++i)
        {
            colours.push_back(static_cast<PLINT>(i % 4 + 1));
            names.push_back(series[i].name.c_str());
        }
        PLFLT w = 0, h = 0;
        pls->col0(15);
        pls->legend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
                    PL_POSITION_TOP | PL_POSITION_LEFT | PL_POSITION_INSIDE, 0.02, 0.02, 0.12, 0, 15, 1, 0, 0,
                    static_cast<PLINT>(series.size()), opts.data(), 1.0, 0.8, 1.6, 0.0, textColours.data(),
                    names.data(), nullptr, nullptr, nullptr, nullptr, colours.data(), styles.data(),
                    widths.data(), nullptr, nullptr, nullptr, nullptr);
    }
    // Destroying the stream finishes the file, so this must come before its size is read.
    pls.reset();
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 || ec)
    {
        return "plot: " + path + " was not written";
    }
    return {};
}

} // namespace lapmerge
