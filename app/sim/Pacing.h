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

// Puts `section` in place of the file's pacing sections (every "## Pacing..." heading up to the
// next "## " heading), or at the end when it has none. An error text, empty on success.
std::string ReplacePacingSection(const std::string& path, const std::string& section);

} // namespace lapmerge
