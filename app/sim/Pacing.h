#pragma once
// The tables README's pacing section, written from simulated runs.
#include "app/sim/SimPlots.h"

#include <string>
#include <vector>

namespace lapmerge {

// The vehicle levels the section gives the time to.
const std::vector<int>& PacingLevels();

// The section's Markdown, from "## Pacing" to its last line.
std::string PacingSection(const std::vector<SimSeries>& series, double hours, uint64_t seed,
                          const std::string& plotName);

struct SeedRuns;

// The section from the runs of several seeds (each cell gives every seed's time), the targets and
// whether they held (`missed`: the first one missed, empty when all held).
std::string PacingSectionOfSeeds(const std::vector<SeedRuns>& runs, const std::string& plotName,
                                 const std::string& missed);

// Puts `section` in place of the file's pacing sections (every "## Pacing..." heading up to the
// next "## " heading), or at the end when it has none. An error text, empty on success.
std::string ReplacePacingSection(const std::string& path, const std::string& section);

} // namespace lapmerge
