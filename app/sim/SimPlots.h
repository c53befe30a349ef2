#pragma once
// PNG plots of simulated runs, one line per strategy, drawn by PLplot's cairo PNG driver.
#include "app/sim/Simulation.h"

#include <string>
#include <vector>

namespace lapmerge {

struct SimSeries
{
    std::string name; // the strategy
    std::vector<SimRow> rows;
};

// One figure of four panels (highest vehicle level, player level, coins, income a second, against
// hours of play) into `path`. An error text, empty on success.
// With logTime the hours go on a logarithmic axis from the first minute.
std::string WriteSimPlot(const std::string& path, const std::vector<SimSeries>& series, bool logTime = false);

// log10 of an exact coin amount (0 for 0 or less): coins outgrow a double's exact range, not its
// range, so the plot reads the leading digits and the length.
double Log10Amount(const std::string& amount);

} // namespace lapmerge
