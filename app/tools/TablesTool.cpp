// lapmerge-tables: checks, exports and prints the game's data tables.
//   validate [DIR]            every table parses cleanly and every cross-reference holds (exit 1 if not)
//   export --binary OUT       the export operation in the binary form, then reads it back and compares
//   export --text OUT         the export operation as text tables
//   dump TABLE                one table's records as JSON ("Park", "CfgParkMgr" or its id)
//   columns [TABLE]           the columns each record reads, in its own order, with their cell types
//   simulate [--hours H]      plays the core loop on the tables and prints when levels are reached
#include "app/console/StartupTables.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/DBConfigManager.h"
#include "game/config/EconomySimulation.h"
#include "game/core/OVDebug.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

using Com::Orvane::Core::OVDebug;

namespace {

// The game's own check at start (the text of every file, then every table and cross-reference),
// so that validate passes exactly the tables the game plays.
int Validate(const std::string& dir)
{
    auto violations = lapmerge::CheckTablesAtStart(dir);
    for (const auto& v : violations)
    {
        std::printf("%s\n", v.c_str());
    }
    std::printf("tables: %zu violation%s\n", violations.size(), violations.size() == 1 ? "" : "s");
    return violations.empty() ? 0 : 1;
}

int Export(const std::string& out, bool binary)
{
    auto& db = DBConfigManager::Instance();
    OVDebug::SetCloseDebug(false);
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        db.AddConfig(id, db.GetConfigById(id));
    }
    engine::LogCapture capture(true);
    bool ok = db.WriteData(binary, out);
    if (!binary)
    {
        std::printf("export: text tables written under %s\n", out.c_str());
        return ok && capture.Count(engine::LogLevel::Error) == 0 ? 0 : 1;
    }
    // Round trip: every table read back from its binary file equals the records it was written from.
    int mismatches = 0;
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        IConfigManager* loaded = db.GetConfigById(id);
        std::string path = db.GetResourcePath(id);
        for (auto& c : path)
        {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        auto back = loaded->NewEmpty();
        bool read = back->InitBinary(out + "/" + path);
        bool same = read && back->SameRecords(*loaded);
        if (!same)
        {
            ++mismatches;
            std::printf("export: %s does not read back equal\n", loaded->ManagerName().c_str());
        }
    }
    std::printf("export: %zu tables written under %s, %d mismatch%s on read-back\n",
                DBConfigManager::AllTables().size(), out.c_str(), mismatches, mismatches == 1 ? "" : "es");
    return ok && mismatches == 0 ? 0 : 1;
}

// The table of that stem, manager name or id, or nullptr.
IConfigManager* FindTable(const std::string& table)
{
    int id = DBConfigManager::TableIdByName(table);
    if (!id)
    {
        try
        {
            id = std::stoi(table);
        }
        catch (...)
        {
            id = 0;
        }
    }
    return id ? DBConfigManager::Instance().GetConfigById(static_cast<EDBConfig_Item>(id)) : nullptr;
}

int Columns(const std::string& table)
{
    std::vector<EDBConfig_Item> ids = DBConfigManager::AllTables();
    if (!table.empty())
    {
        IConfigManager* manager = FindTable(table);
        if (!manager)
        {
            std::fprintf(stderr, "columns: no table named '%s'\n", table.c_str());
            return 2;
        }
        ids = {static_cast<EDBConfig_Item>(DBConfigManager::TableIdByName(manager->ManagerName()))};
    }
    for (EDBConfig_Item id : ids)
    {
        std::printf("%s", DBConfigManager::TableStem(id));
        for (const auto& column : DBConfigManager::Instance().GetConfigById(id)->RecordColumns())
        {
            std::printf("\t%s:%s", column.name.c_str(), TabFieldKindName(column.kind));
        }
        std::printf("\n");
    }
    return 0;
}

// The JSON alone goes to stdout, indented by 2, and the complaint about an unknown table goes to
// stderr, so the output can be piped into another program.
int Dump(const std::string& table)
{
    IConfigManager* manager = FindTable(table);
    if (!manager)
    {
        std::fprintf(stderr, "dump: no table named '%s'\n", table.c_str());
        return 2;
    }
    std::cout << manager->ToJson().dump(2) << "\n";
    return 0;
}

int Simulate(double hours, int stop)
{
    auto result = EconomySimulation::Run(hours * 3600.0, stop);
    for (const auto& [level, t] : result.vehicleLevelAt)
    {
        std::printf("vehicle level %2d at %9.1f min (%6.1f h)\n", level, t / 60.0, t / 3600.0);
    }
    for (const auto& [level, t] : result.playerLevelAt)
    {
        std::printf("player level %2d at %9.1f min\n", level, t / 60.0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"lapmerge-tables: checks, exports and prints the game's data tables"};
    app.require_subcommand(1);
    std::string dir = LAPMERGE_DEFAULT_RESOURCES;
    auto* validate = app.add_subcommand("validate", "check every table and cross-reference");
    validate->add_option("DIR", dir, "resources directory (holding NewConfigs/)");
    std::string binaryOut, textOut;
    auto* exportCmd = app.add_subcommand("export", "write all tables in the binary or text form");
    auto* binaryOpt = exportCmd->add_option("--binary", binaryOut, "output directory for the binary form");
    auto* textOpt = exportCmd->add_option("--text", textOut, "output directory for the text form");
    binaryOpt->excludes(textOpt);
    exportCmd->add_option("--resources", dir, "resources directory");
    std::string table;
    auto* dump = app.add_subcommand("dump", "print one table's records as JSON");
    dump->add_option("TABLE", table, "table stem, manager name or id")->required();
    dump->add_option("--resources", dir, "resources directory");
    std::string columnsTable;
    auto* columns = app.add_subcommand("columns", "print the columns each record reads");
    columns->add_option("TABLE", columnsTable, "table stem, manager name or id (all tables if none)");
    columns->add_option("--resources", dir, "resources directory");
    double hours = 200;
    int stop = 31;
    auto* simulate = app.add_subcommand("simulate", "play the core loop on the tables");
    simulate->add_option("--hours", hours, "hours of play to simulate at most");
    simulate->add_option("--stop", stop, "stop on reaching this vehicle level");
    simulate->add_option("--resources", dir, "resources directory");
    CLI11_PARSE(app, argc, argv);

    engine::World world;
    engine::World::Scope scope(world);
    world.GetResources().SetRoot(dir);
    if (*validate)
    {
        return Validate(dir);
    }
    if (*exportCmd)
    {
        if (binaryOut.empty() == textOut.empty())
        {
            std::fprintf(stderr, "export: give exactly one of --binary OUT or --text OUT\n");
            return 2;
        }
        return binaryOut.empty() ? Export(textOut, false) : Export(binaryOut, true);
    }
    if (*dump)
    {
        return Dump(table);
    }
    if (*columns)
    {
        return Columns(columnsTable);
    }
    return Simulate(hours, stop);
}
