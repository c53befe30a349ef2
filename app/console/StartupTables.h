#pragma once
// The tables checked before the game starts: a damaged table the game cannot do without stops the
// launch with a message that says which table and where, instead of a game with no vehicles.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace lapmerge {

// Every problem of the tables under resourcesDir (empty: the built-in resources), one text each;
// with a tablesDir, its tables stand in for the shipped ones (OverlayTables).
std::vector<std::string> CheckTablesAtStart(const std::string& resourcesDir,
                                            const std::string& tablesDir = {});

// A designer's copy of the tables: every FILE.txt of dir is read in place of the shipped table of
// that name ("NewConfigs/FILE"); the tables it leaves out stay as shipped. The problems, one text
// each: a folder that cannot be read, a file that is not one of the game's tables.
std::vector<std::string> OverlayTables(engine::World& world, const std::string& dir);

} // namespace lapmerge
