// Every record's field table against forms committed before the field tables existed: the
// binary bytes, the text export and the JSON of a small table per record (two shipped rows and a
// row of extreme values; the table of tables is the shipped one with such a row: the int and uint limits,
// tiny, huge and negative floats, empty and multi-byte texts).
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CfgTextAssetMgr.h"
#include "game/config/DBConfigManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const std::string kTables = std::string(LAPMERGE_TEST_DATA) + "/config/tables";
const std::string kForms = std::string(LAPMERGE_TEST_DATA) + "/config/forms";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

TEST(TabRecord, EveryRecordKeepsItsCommittedBinaryTextAndJsonForms)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.GetResources().SetRoot(kTables);
    auto& db = DBConfigManager::Instance();
    std::vector<std::pair<std::string, IConfigManager*>> tables{{"TextAsset", &db.cfgTextAssetMgr()}};
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        tables.emplace_back(DBConfigManager::TableStem(id), db.GetConfigById(id));
    }
    for (const auto& [stem, manager] : tables)
    {
        SCOPED_TRACE(stem);
        ASSERT_GE(manager->RecordCount(), 3u);
        std::string committed = ReadFile(kForms + "/" + stem + ".bin");
        ASSERT_FALSE(committed.empty());
        std::string bytes;
        ASSERT_TRUE(manager->ToBinary(bytes));
        EXPECT_EQ(bytes, committed);
        auto back = manager->NewEmpty();
        ASSERT_TRUE(back->InitBinaryBytes(committed, stem));
        EXPECT_TRUE(back->SameRecords(*manager));
        EXPECT_EQ(manager->ToText(), ReadFile(kForms + "/" + stem + ".txt"));
        EXPECT_EQ(manager->ToJson(), nlohmann::json::parse(ReadFile(kForms + "/" + stem + ".json")));
    }
}
