/*
 * Checks the game's configuration tables, with replacements from a folder laid over them if one is
 * given, and gathers what is wrong as lines of text; an empty list means nothing was found.
 * CheckTablesAtStart does this in a world of its own: it overlays the folder first, then compares
 * each table's raw text with the columns its records read, and last runs the validator over the
 * tables. Problems are collected rather than thrown, so one bad table does not hide the next.
 * OverlayTables can also be applied to a world the caller supplies.
 */
#include "app/console/StartupTables.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/DBConfigManager.h"
#include "game/config/TableValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lapmerge {
namespace {

std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
    {
        cells.push_back(cell);
    }
    // getline gives no last cell after a closing tab, so it is added here: "a\tb\t" counts as
    // three cells, not two. Without this, a row whose last cell is blank would look cut short. An
    // empty line gives no cells at all.
    if (!line.empty() && line.back() == '\t')
    {
        cells.emplace_back();
    }
    return cells;
}

// What the parser forgives and the game must not: embedded NULs, a header that lost a column, rows
// with more or fewer cells than the header (a row cut short, a cell too many).
void CheckText(const std::string& path, const std::string& text, const std::vector<std::string>& columns,
               std::vector<std::string>& problems)
{
    constexpr int kRowsReported = 3;
    std::istringstream in(text);
    std::string line;
    size_t headerCells = 0;
    int reported = 0;
    for (int number = 1; std::getline(in, line); ++number)
    {
        // getline splits at the line feed only. A carriage return left on would become part of the
        // last header cell, and that column would be reported as absent.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (line.find('\0') != std::string::npos)
        {
            problems.push_back(path + " line " + std::to_string(number) + ": an embedded NUL character");
            continue;
        }
        auto cells = SplitCells(line);
        if (number == 1)
        {
            headerCells = cells.size();
            for (const auto& column : columns)
            {
                if (std::find(cells.begin(), cells.end(), column) == cells.end())
                {
                    problems.push_back(path + " line 1: the header has no column '" + column + "'");
                }
            }
            continue;
        }
        // Blank lines are passed over but still counted, so the reported numbers match those in a
        // text editor.
        if (line.empty())
        {
            continue;
        }
        // The counter moves only on a row of the wrong width, because && stops at the first false
        // condition. After three such rows the rest of this table's go unreported, while the other
        // checks continue.
        if (cells.size() != headerCells && reported++ < kRowsReported)
        {
            problems.push_back(path + " line " + std::to_string(number) + ": " +
                               std::to_string(cells.size()) + " cells where the header has " +
                               std::to_string(headerCells));
        }
    }
}

} // namespace

// Replaces tables in the world's resources with the .txt files of dir. A file that is refused is
// reported and skipped while the others are still laid over, so a non-empty result does not mean
// that nothing changed. Subfolders and files with other extensions are ignored silently.
std::vector<std::string> OverlayTables(engine::World& world, const std::string& dir)
{
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
    {
        problems.push_back(dir + ": not a folder of tables");
        return problems;
    }
    // A table's file is named by the shipped catalogue's resource path (GainBuff.txt holds the
    // table whose record is CfgGainBuffmain): the names come from there, not from the records.
    std::vector<std::string> stems{"TextAsset"};
    if (auto catalogue = world.GetResources().LoadText("NewConfigs/TextAsset", true))
    {
        std::istringstream lines(*catalogue);
        for (std::string line; std::getline(lines, line);)
        {
            auto cells =
                SplitCells(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
            // The second cell of a catalogue row is the resource path. A row with fewer cells
            // gives an empty path, which the next test drops.
            std::string path = cells.size() >= 2 ? cells[1] : std::string();
            // rfind from position 0 tests for a leading "NewConfigs/", which is 11 characters
            // long, so "NewConfigs/GainBuff" yields "GainBuff". The size test drops a path that is
            // the prefix alone.
            if (path.rfind("NewConfigs/", 0) == 0 && path.size() > 11)
            {
                stems.push_back(path.substr(11));
            }
        }
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
        {
            files.push_back(entry.path());
        }
    }
    // Set when the folder could not be opened for listing; the loop above then saw no entries.
    if (ec)
    {
        problems.push_back(dir + ": " + ec.message());
        return problems;
    }
    // In name order, so the problems read the same on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::string stem = file.stem().string();
        // The comparison is exact, including case: "gainbuff" does not match "GainBuff".
        if (std::find(stems.begin(), stems.end(), stem) == stems.end())
        {
            problems.push_back(file.string() + ": not one of the game's tables");
            continue;
        }
        // Binary mode keeps carriage returns and other bytes as they are in the file, so CheckText
        // later judges the real text.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in)
        {
            problems.push_back(file.string() + ": cannot be read");
            continue;
        }
        world.GetResources().AddText("NewConfigs/" + stem, text.str());
    }
    return problems;
}

std::vector<std::string> CheckTablesAtStart(const std::string& resourcesDir, const std::string& tablesDir)
{
    engine::World world;
    // Makes the local world the current one until the function returns. Being declared after the
    // world, the scope is destroyed before it.
    engine::World::Scope scope(world);
    if (!resourcesDir.empty())
    {
        world.GetResources().SetRoot(resourcesDir);
    }
    std::vector<std::string> problems;
    if (!tablesDir.empty())
    {
        // Has to come before the tables are loaded below, so that the checks look at the
        // replacement texts.
        problems = OverlayTables(world, tablesDir);
    }
    auto& db = DBConfigManager::Instance();
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        std::string path = db.GetResourcePath(id);
        if (path.empty())
        {
            continue; // the validator names it
        }
        auto text = world.GetResources().LoadText(path, true);
        IConfigManager* manager = db.GetConfigById(id);
        if (text && manager)
        {
            // The columns the record reads are the names of its fields.
            std::vector<std::string> columns;
            // Only the first row is needed, since its keys name the fields. A table without rows
            // gives no columns, so its header is not checked for names, but CheckText still
            // compares cell counts.
            nlohmann::json rows = manager->ToJson();
            if (rows.is_array() && !rows.empty() && rows[0].is_object())
            {
                for (const auto& [name, value] : rows[0].items())
                {
                    columns.push_back(name);
                }
            }
            CheckText(path, *text, columns, problems);
        }
    }
    // The validator's own log lines name the same faults; the texts it returns are what counts.
    engine::LogCapture quiet;
    for (const auto& v : TableValidator().Run())
    {
        problems.push_back(v.Text());
    }
    return problems;
}

} // namespace lapmerge
