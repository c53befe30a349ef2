/*
 * Feeds small tab-separated tables written inline to the manager templates and the config manager,
 * then checks what was kept, what was refused and what was logged. Input goes from text to
 * records, on to binary bytes or a written file, and back into a fresh manager whose records are
 * compared with the first. Three managers over one record type show how the templates differ on
 * the same text. Log checks need an OpenLog alive before the call they watch, and the config
 * manager tests open a World scope before they touch it.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CCfg1GroupMgrTemplate.h"
#include "game/config/CCfg2KeyMgrTemplate.h"
#include "game/config/CCfgListMgrTemplate.h"
#include "game/config/CfgCoinUnitsMgr.h"
#include "game/config/CfgRankNameMgr.h"
#include "game/config/ConfigManager.h"
#include "game/config/TabRecord.h"
// Its own managers are made here: their JSON form is compiled here too.
#include "game/config/TabRecordJson.h"
#include "game/core/OVDebug.h"

#include <gtest/gtest.h>

#include <filesystem>

using Com::Orvane::Core::OVDebug;

namespace {

// Opens debug output for one test and captures it. The destructor closes it again, because the
// switch is static and would otherwise stay open for later tests.
struct OpenLog
{
    OpenLog() { OVDebug::SetCloseDebug(false); }
    ~OpenLog() { OVDebug::SetCloseDebug(true); }
    engine::LogCapture capture;
};

// A record of two keys for the group and two-key templates; a "bad" v is a line it refuses.
class PairRow : public TabRecord<PairRow, int32_t>, public ITabItemWith2Key<int32_t>
{
  public:
    int32_t a = 0, b = 0;
    std::string v;
    static constexpr auto Fields()
    {
        return std::tuple{Field("a", &PairRow::a), Field("b", &PairRow::b), Field("v", &PairRow::v)};
    }
    int32_t GetKey2() const override { return b; }
    using TabRecord::ReadItem;
    // The base reads the cells first, since the verdict depends on v. Its own result is dropped,
    // so only the word bad makes a line fail.
    bool ReadItem(TabFile& t) override
    {
        TabRecord::ReadItem(t);
        return v != "bad";
    }
    bool operator==(const PairRow&) const = default;
};
class PairListMgr : public CCfgListMgrTemplate<PairListMgr, PairRow>
{
  public:
    static constexpr const char* ClassName = "PairListMgr";
};
class PairGroupMgr : public CCfg1GroupMgrTemplate<PairGroupMgr, int32_t, PairRow>
{
  public:
    static constexpr const char* ClassName = "PairGroupMgr";
};
class Pair2KeyMgr : public CCfg2KeyMgrTemplate<Pair2KeyMgr, int32_t, int32_t, PairRow>
{
  public:
    static constexpr const char* ClassName = "Pair2KeyMgr";
};

const char* kPairs = "a\tb\tv\r\n1\t1\tx\r\n1\t2\ty\r\n1\t1\tz\r\n2\t1\tbad\r\n3\t1\tw\r\n";

} // namespace

TEST(CCfg1KeyMgrTemplate, FirstRecordOfAKeyWinsAndSecondInitIsRefused)
{
    OpenLog log;
    CfgParkMgr park;
    ASSERT_TRUE(park.Init("id\tnumber\ttype\r\n5\t1\ta\r\n5\t2\tb\r\n7\t3\tc\r\n", "p"));
    ASSERT_EQ(park.list.size(), 2u);
    EXPECT_EQ(park.GetConfig(5)->type, "a");
    EXPECT_EQ(park[7]->number, 3);
    EXPECT_EQ(park.GetConfig(6), nullptr);
    EXPECT_FALSE(park.Has(6));
    EXPECT_TRUE(log.capture.Contains("[ERROR] Failed to init TabManager:CfgParkMgr, multi key:5, line:1"));

    EXPECT_FALSE(park.Init("id\r\n9\r\n", "p"));
    EXPECT_TRUE(log.capture.Contains("[ERROR] Failed to init TabManager:CfgParkMgr, already inited"));
    EXPECT_FALSE(park.Has(9));

    // A manager that loaded nothing can load again.
    CfgParkMgr empty;
    // Empty text is a success with no records, unlike the absent text that Pair2KeyMgr refuses
    // further down.
    EXPECT_TRUE(empty.Init("", "p"));
    EXPECT_TRUE(empty.Init("id\tnumber\ttype\r\n1\t1\tq\r\n", "p"));
    EXPECT_TRUE(empty.Has(1));
}

TEST(CCfg1KeyMgrTemplate, SetListAndAnalyzeIndexAListFromElsewhere)
{
    OpenLog log;
    CfgCoinUnitsMgr units;
    auto a = std::make_shared<CfgCoinUnits>();
    a->id = 1;
    auto b = std::make_shared<CfgCoinUnits>();
    b->id = 1;
    units.SetList(CfgCoinUnitsMgr::ItemList{a, b});
    // Analyze indexes the list without pruning it: both records with id 1 stay, and a lookup
    // returns the first. The message carries XXX where a text load gives a line number.
    EXPECT_TRUE(units.Analyze());
    EXPECT_EQ(units.list.size(), 2u);
    EXPECT_EQ(units.GetConfig(1), a.get());
    EXPECT_TRUE(log.capture.Contains("multi key:1, line:XXX"));
    // A value of another type than ItemList empties the list instead of leaving the old records.
    units.SetList(std::string("not a list"));
    EXPECT_TRUE(units.list.empty());
}

TEST(CCfg1KeyMgrTemplate, BinaryFormRoundTripsAndRejectsDamage)
{
    OpenLog log;
    CfgParkMgr park;
    // The title puts number before id, so the round trip covers a column order other than the
    // record's own. The literal is split before b, which would otherwise be read as another digit
    // of the hex escape.
    park.Init("number\tid\ttype\r\n3\t1\ta\xE4\xB8\xA8"
              "b\r\n4\t2\t\r\n",
              "p");
    std::string bytes;
    ASSERT_TRUE(park.ToBinary(bytes));
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 3); // two records + 1
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 3); // three column names

    CfgParkMgr back;
    ASSERT_TRUE(back.InitBinaryBytes(bytes, "p.bytes"));
    EXPECT_TRUE(back.SameRecords(park));
    EXPECT_EQ(back.title, park.title);

    CfgParkMgr cut;
    // Losing the last three bytes fails the whole load: the list stays empty rather than holding a
    // partial result.
    EXPECT_FALSE(cut.InitBinaryBytes(std::string_view(bytes).substr(0, bytes.size() - 3), "p.bytes"));
    EXPECT_TRUE(cut.list.empty());
    EXPECT_TRUE(log.capture.Contains("is truncated or corrupt"));

    CfgParkMgr none;
    std::string noRecords;
    ASSERT_TRUE(none.ToBinary(noRecords));
    // Without records the first byte is 0 + 1 and the column count is 0. The length 3 is passed
    // because a plain C string would end at the first zero byte.
    EXPECT_EQ(noRecords, std::string("\x01\x00\x00", 3));

    auto dir = std::filesystem::temp_directory_path() / "lapmerge_tables_test";
    std::filesystem::create_directories(dir);
    park.WriteBinary((dir / "park.bytes").string());
    CfgParkMgr fromFile;
    EXPECT_TRUE(fromFile.InitBinary((dir / "park.bytes").string()));
    EXPECT_TRUE(fromFile.SameRecords(park));
    EXPECT_FALSE(CfgParkMgr().InitBinary((dir / "absent.bytes").string()));
    park.WriteTxt((dir / "park.txt").string());
    std::string text;
    ASSERT_TRUE(ConfigFiles::Read((dir / "park.txt").string(), text));
    // The title line follows the record's column order, as its cells do, so the text reads back.
    EXPECT_EQ(text, "id\tnumber\ttype\r\n1\t3\ta\xE4\xB8\xA8"
                    "b\r\n2\t4\t\r\n");
    CfgParkMgr fromText;
    ASSERT_TRUE(fromText.Init(text, "park.txt"));
    EXPECT_TRUE(fromText.SameRecords(park));
    std::filesystem::remove_all(dir);
}

TEST(ManagerTemplates, DifferInDuplicatesAndUnreadLines)
{
    OpenLog log;
    PairListMgr list;
    EXPECT_TRUE(list.Init(kPairs, "l"));
    EXPECT_EQ(list.list.size(), 4u); // duplicates kept, the bad line skipped
    EXPECT_TRUE(
        log.capture.Contains("[ERROR] Failed to init TabManager:PairListMgr, read line error, line:3"));

    PairGroupMgr group;
    EXPECT_FALSE(group.Init(kPairs, "g")); // stops at the bad line
    ASSERT_NE(group.GetGroup(1), nullptr);
    EXPECT_EQ(group[1]->size(), 3u);
    EXPECT_EQ(group.GetGroup(3), nullptr);

    Pair2KeyMgr pairs;
    EXPECT_FALSE(pairs.Init(kPairs, "k"));
    // The pair 1,1 keeps its first record x and z is dropped, so group 1 has two members here
    // against three in the group template.
    EXPECT_EQ(pairs.GetConfig(1, 1)->v, "x");
    EXPECT_EQ(pairs.GetGroup(1)->size(), 2u);
    EXPECT_TRUE(log.capture.Contains("Pair2KeyMgr, multi key1:1, key2:1, line:2"));
    Pair2KeyMgr nullText;
    EXPECT_FALSE(nullText.Init(std::nullopt, "k"));
    EXPECT_TRUE(log.capture.Contains("[ERROR] Failed to init TabManager:Pair2KeyMgr, text is null"));
}

TEST(DBConfigManager, LoadsLazilyOnceAndAgainAfterClear)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto& res = world.GetResources();
    // The text opens with a UTF-8 byte order mark, which must not become part of the first column
    // name, or the id column would not be found.
    res.AddText("NewConfigs/TextAsset", "\xEF\xBB\xBFid\tFilePath\r\n13\tT/Park\r\n9\tT/Heroes\r\n");
    res.AddText("T/Park", "id\tnumber\ttype\r\n1\t2\ta\r\n");
    auto& db = ConfigManager::configs();
    EXPECT_EQ(db.GetResourcePath(EDBConfig_Item::Park), "T/Park");
    CfgParkMgr* first = &db.cfgParkMgr();
    res.AddText("T/Park", "id\tnumber\ttype\r\n1\t9\tb\r\n");
    EXPECT_EQ(&db.cfgParkMgr(), first);
    EXPECT_EQ(db.cfgParkMgr().GetConfig(1)->number, 2);
    // Until here the changed text had no effect. Clear drops the loaded state, and the next access
    // reads the current text, so number turns from 2 to 9.
    db.Clear();
    EXPECT_FALSE(db.IsLoaded(EDBConfig_Item::Park));
    EXPECT_EQ(db.cfgParkMgr().GetConfig(1)->number, 9);

    // Opened after the earlier loads, so the captured lines are just those of the access below.
    OpenLog log;
    // No row in the table of tables: an empty table and no line from the manager.
    EXPECT_EQ(db.cfgRankNameMgr().RecordCount(), 0u);
    EXPECT_TRUE(log.capture.Lines().empty());
}

TEST(DBConfigManager, ExportWritesEveryAddedTableAndStaysInsideTheTarget)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto& res = world.GetResources();
    // The second path climbs two folders above the export target.
    res.AddText("NewConfigs/TextAsset", "id\tFilePath\r\n13\tNewConfigs/Park\r\n24\t../../escape\r\n");
    res.AddText("NewConfigs/Park", "id\tnumber\ttype\r\n1\t2\ta\r\n");
    auto& db = DBConfigManager::Instance();
    db.AddConfig(EDBConfig_Item::Park, &db.cfgParkMgr());
    db.AddConfig(EDBConfig_Item::Park, nullptr); // already there: ignored
    db.AddConfig(EDBConfig_Item::RankName, &db.cfgRankNameMgr());
    auto dir = std::filesystem::temp_directory_path() / "lapmerge_export_test";
    // A folder left by an interrupted run would let the exists checks pass on old files.
    std::filesystem::remove_all(dir);
    OpenLog log;
    // One path outside the target makes the result false, yet the other tables are still written.
    // Names come out in lower case: NewConfigs/Park becomes newconfigs/park.
    EXPECT_FALSE(db.WriteData(true, dir.string()));
    EXPECT_TRUE(std::filesystem::exists(dir / "config" / "textasset.txt"));
    CfgParkMgr back;
    EXPECT_TRUE(back.InitBinary((dir / "newconfigs" / "park").string()));
    EXPECT_TRUE(back.SameRecords(db.cfgParkMgr()));
    EXPECT_TRUE(log.capture.Contains("../../escape/   "));
    // Two parents above dir is where dir joined with ../../escape would land.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path().parent_path() / "escape"));
    std::filesystem::remove_all(dir);
}
