#pragma once
// The tables checked before the game starts: a damaged table the game cannot do without stops the
// launch with a message that says which table and where, instead of a game with no vehicles.
#include <string>
#include <vector>

namespace lapmerge {

// Every problem of the tables under resourcesDir (empty: the built-in resources), one text each.
std::vector<std::string> CheckTablesAtStart(const std::string& resourcesDir);

} // namespace lapmerge
