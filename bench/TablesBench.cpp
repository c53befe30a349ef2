// Loading every table of the game: from the shipped text, and from the binary form.
#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"

#include <benchmark/benchmark.h>

#include <map>

// The texts are fetched once, before the timed loop, so only the parsing is measured. Each pass
// asks the catalogue's manager of a table for an empty one and runs Init on that, so no pass
// parses into a manager filled by an earlier one.
static void LoadAllTablesFromText(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto& db = DBConfigManager::Instance();
    std::map<EDBConfig_Item, std::string> texts;
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        texts[id] = db.LoadData(id);
    }
    size_t records = 0;
    for (auto _ : state)
    {
        // Cleared on each pass, so the counter reports the records of one full load rather than a
        // sum over the iterations.
        records = 0;
        for (const auto& [id, text] : texts)
        {
            auto manager = db.GetConfigById(id)->NewEmpty();
            manager->Init(text, "bench");
            records += manager->RecordCount();
        }
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(LoadAllTablesFromText)->Unit(benchmark::kMicrosecond);

// Mirrors the text benchmark, with the same fresh manager per table and the same record count, so
// the two results can be compared directly.
static void LoadAllTablesFromBinary(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto& db = DBConfigManager::Instance();
    std::map<EDBConfig_Item, std::string> forms;
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        // Indexing the map creates an empty string, which ToBinary receives to write into; this
        // conversion happens before timing starts.
        db.GetConfigById(id)->ToBinary(forms[id]);
    }
    size_t records = 0;
    for (auto _ : state)
    {
        records = 0;
        for (const auto& [id, bytes] : forms)
        {
            auto manager = db.GetConfigById(id)->NewEmpty();
            manager->InitBinaryBytes(bytes, "bench");
            records += manager->RecordCount();
        }
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(LoadAllTablesFromBinary)->Unit(benchmark::kMicrosecond);

// The catalogue's own path: the table of tables, the resource loader and every property.
static void CatalogueFirstRequestOfEveryTable(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Built inside the loop because a world shared by the iterations would leave only the
        // first of them making first requests. Setting up and tearing down the world is therefore
        // part of the measured time.
        engine::World world;
        engine::World::Scope scope(world);
        auto& db = DBConfigManager::Instance();
        for (EDBConfig_Item id : DBConfigManager::AllTables())
        {
            benchmark::DoNotOptimize(db.GetConfigById(id));
        }
    }
}
BENCHMARK(CatalogueFirstRequestOfEveryTable)->Unit(benchmark::kMicrosecond);
