/*
 * Drives the player model through its setters and getters and checks what lands in the store, what
 * the events carry and what the task, shop and hero modules read back. Most tests run in a world
 * with an in-memory store and a clock fixed to one morning, so day changes happen only when a test
 * advances the clock. The price and drop tests add their own config tables first and then fill the
 * price cache or the drop lists from them. The last test uses a real SQLite file and a child
 * process that is killed while writing.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "game/economy/Economy.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/HeroInfoModel.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace Com::Orvane::Scripts::Module;
using Player::PlayerInfoEvent;
using Player::PlayerInfoModel;

namespace {

// The world is declared first because members are initialised in order: the store reference and
// the model both need it to exist already.
struct PlayerTest : ::testing::Test
{
    engine::World world;
    // The reference is bound once and does not follow a later SetStore, so after a swap it no
    // longer shows what the model reads.
    engine::MemoryStore& store = static_cast<engine::MemoryStore&>(world.Store());
    PlayerInfoModel& model = PlayerInfoModel::Instance();
    PlayerTest()
    {
        // As start-up does: the task module follows the player model from the start.
        Task::TaskModel::Install();
        world.GetClock().SetLocalOffset(0);
        world.GetClock().SetLocal(*engine::Clock::Parse("2026-03-01 10:00:00"));
    }
};

TEST_F(PlayerTest, FreshInstallDefaults)
{
    EXPECT_EQ(model.RoleLevel(), 1);
    EXPECT_EQ(model.RoleGold(), "0");
    EXPECT_EQ(model.RoleHistoryGold(), "0");
    // Only the coins are written here. The lifetime total has no value of its own yet, so reading
    // it gives the coins.
    model.SetRoleGold("777");
    EXPECT_EQ(model.RoleHistoryGold(), "777") << "total coins follow the coins until first written";
    EXPECT_EQ(model.RoleRank(), INT_MAX);
    EXPECT_TRUE(model.MusicEffectOn());
    EXPECT_TRUE(model.BackgroundMusicOn());
    // This has to come before the getter is called, because the getter itself creates the key.
    EXPECT_FALSE(store.HasKey("role_offlinerewardaddition"));
    EXPECT_FLOAT_EQ(model.OfflineRewardAddition(), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("role_offlinerewardaddition", 0), 1.0f)
        << "the read leaves 1 in the store";
    // A search backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the name is left open.
    EXPECT_EQ(model.RoleName().rfind("Drovik_", 0), 0u);
    EXPECT_EQ(model.RoleUnlockHero(), 1);
}

TEST_F(PlayerTest, MoneyAddsAsNumbersAndIsStoredAsItsText)
{
    struct MoneyWatcher : engine::Object
    {
        std::vector<std::string> gold, total;
        void Gold(const Com::Orvane::Core::Utils::AlphasInt& v) { gold.push_back(v.Body()); }
        void Total(const Com::Orvane::Core::Utils::AlphasInt& v) { total.push_back(v.Body()); }
    } w;
    PlayerInfoEvent::Instance().OnRoleGoldInput(engine::Listen(&w, &MoneyWatcher::Gold));
    PlayerInfoEvent::Instance().OnRoleHistoryGoldInput(engine::Listen(&w, &MoneyWatcher::Total));
    // A save written before reads as it stands.
    store.SetString("role_gold", "123");
    // The text was put straight into the store, past the setter, so the model has to read it from
    // there and no coin event is sent for it.
    EXPECT_EQ(model.RoleGold(), "123");
    model.AddRoleGold(7);
    model.AddRoleGold(-30);
    // 123 + 7 = 130, then 130 - 30 = 100. Joining the texts would have given 1237 after the first
    // step.
    EXPECT_EQ(store.GetString("role_gold", ""), "100");
    // Earned coins count once in the lifetime total, which followed the coins until now.
    model.AddEarnedGold(5);
    // The total had no value of its own and stood at the coins' 100, so earning 5 writes 105. From
    // here on it is stored and no longer follows the coins.
    EXPECT_EQ(store.GetString("role_historygold", ""), "105");
    EXPECT_EQ(model.RoleGold(), "105");
    // Adding one to a row of nines carries through every digit, and the number is far beyond 64
    // bits, so neither an integer nor a double could give this result.
    model.SetRoleGold("99999999999999999999999999");
    model.AddRoleGold(1);
    EXPECT_EQ(store.GetString("role_gold", ""), "100000000000000000000000000");
    // One entry for each change made through the model, with the value after the change. The 123
    // written directly to the store is missing from the list.
    EXPECT_EQ(w.gold, (std::vector<std::string>{"130", "100", "105", "99999999999999999999999999",
                                                "100000000000000000000000000"}));
    // Only earning touches the total. Setting or adding coins leaves it at 105, even though the
    // coins are now far larger.
    EXPECT_EQ(w.total, std::vector<std::string>{"105"});
    EXPECT_EQ(model.RoleHistoryGold(), "105");

    // Another save in the same world is read anew.
    auto swapped = std::make_unique<engine::MemoryStore>();
    swapped->SetString("role_gold", "9");
    world.SetStore(std::move(swapped));
    // The new store has coins but no lifetime total, so the total follows the coins again. A value
    // cached from the first store would show up here as the old number.
    EXPECT_EQ(model.RoleGold(), "9");
    EXPECT_EQ(model.RoleHistoryGold(), "9");
}

TEST_F(PlayerTest, ClampsOnSet)
{
    struct Case
    {
        const char* name;
        const char* value;
        const char* stored; // nullptr: outside the value's domain, refused
    };
    // Two different answers to a value out of range: some properties refuse it and keep what they
    // had, others accept it and store the nearest limit. An achievement of 11 becomes 10 and a
    // rank of 0 becomes 1, while an avatar of 8 is refused although 7 is accepted.
    const Case cases[] = {
        {"RoleLevel", "-5", nullptr},
        {"RoleLevel", "0", nullptr},
        {"RoleLevel", "75", nullptr},
        {"RoleUnlockHero", "51", nullptr},
        {"RoleUnlockHero", "-2", nullptr},
        {"RoleAchievement", "11", "10"},
        {"RoleAchievement", "-1", nullptr},
        {"RoleAvatar", "7", "7"},
        {"RoleAvatar", "8", nullptr},
        {"RoleAvatar", "-1", nullptr},
        {"RoleRank", "0", "1"},
        {"RoleRank", "1", "1"},
        {"RoleRank", "2", "2"},
        {"RoleDimond", "-3", nullptr},
        {"RoleExp", "-9", nullptr},
        {"RoleRunwayLevel", "12", "10"},
        {"RoleDiscountLevel", "-1", nullptr},
        {"RoleFallHero", "-4", nullptr},
        {"RoleCurrency", "-1", nullptr},
    };
    for (const auto& c : cases)
    {
        std::string error, value, before;
        // The value is read before the attempt, so a refused set can be shown to have left it as
        // it was. Cases on the same property build on each other: after avatar 7 is stored, the
        // refusals of 8 and -1 must both leave 7.
        ASSERT_TRUE(model.GetByName(c.name, before));
        EXPECT_EQ(model.SetByName(c.name, c.value, error), c.stored != nullptr) << c.name << ": " << error;
        ASSERT_TRUE(model.GetByName(c.name, value));
        EXPECT_EQ(value, c.stored ? c.stored : before) << c.name << " set to " << c.value;
    }
    std::string error;
    // The whole text has to be a number; a leading 12 is not enough.
    EXPECT_FALSE(model.SetByName("RoleGold", "12abc", error));
    EXPECT_FALSE(model.SetByName("IdAccount", "not an id", error)) << "an account id has no spaces";
    EXPECT_FALSE(model.SetByName("NoSuch", "1", error));
}

struct Watcher : engine::Object
{
    std::vector<int64_t> diamonds;
    std::vector<int> levels;
    std::vector<std::string> gold;
    void Diamonds(int64_t v) { diamonds.push_back(v); }
    void Level(int v) { levels.push_back(v); }
    void Gold(const Com::Orvane::Core::Utils::AlphasInt& v) { gold.push_back(v.Body()); }
};

TEST_F(PlayerTest, NotificationsCarryTheStoredValueOnce)
{
    Watcher w;
    auto& events = PlayerInfoEvent::Instance();
    events.OnRoleDiamondInput(engine::Listen(&w, &Watcher::Diamonds));
    events.OnRoleLevelInput(engine::Listen(&w, &Watcher::Level));
    // The same listener is added twice on purpose. The level list below holds a single entry, so
    // the second registration must not lead to a second call.
    events.OnRoleLevelInput(engine::Listen(&w, &Watcher::Level));
    events.OnRoleGoldInput(engine::Listen(&w, &Watcher::Gold));
    // The typed setters clamp where SetByName refuses: -3 diamonds becomes 0 and level 70 becomes
    // 60. The listeners must receive the clamped value, not the argument.
    model.SetRoleDiamond(-3);
    model.SetRoleLevel(70);
    model.SetRoleGold("5");
    // Removal works with a newly made listener for the same object and method, so listeners are
    // matched by target and not by identity. The 6 set afterwards must not arrive.
    events.OnRoleGoldRemove(engine::Listen(&w, &Watcher::Gold));
    model.SetRoleGold("6");
    EXPECT_EQ(w.diamonds, std::vector<int64_t>{0});
    EXPECT_EQ(w.levels, std::vector<int>{60});
    EXPECT_EQ(w.gold, std::vector<std::string>{"5"});
}

TEST_F(PlayerTest, TaskMapsFromTheTaskTableAndWrittenOnChange)
{
    const auto& state = model.TaskRewardState();
    ASSERT_TRUE(state.count("1"));
    EXPECT_FALSE(state.at("1"));
    const auto& acquire = model.AcquireCarNum();
    // The map is filled from the task table, so the test takes whichever level comes first instead
    // of relying on a certain one.
    ASSERT_FALSE(acquire.empty());
    std::string level = acquire.begin()->first;
    int lv = std::stoi(level);
    model.AddAcquireCarNum(lv, 3);
    EXPECT_EQ(model.GetAcquireCarNum(lv), 3);
    EXPECT_NE(store.GetString("AcquireCarNum", "").find("\"" + level + "\":3"), std::string::npos)
        << "a change is written at once, so a crash loses no progress";
    // 3 - 5 would be -2; a count stops at 0.
    model.AddAcquireCarNum(lv, -5);
    EXPECT_EQ(model.GetAcquireCarNum(lv), 0);
    int refreshes = 0;
    Task::TaskModel::Instance().OnRefreshData.Add([&] { ++refreshes; });
    // No task counts level 999, so the addition is dropped: no entry is created and no refresh is
    // sent.
    model.AddAcquireCarNum(999, 1);
    EXPECT_EQ(refreshes, 0) << "an untracked level changes nothing";
    EXPECT_EQ(model.GetAcquireCarNum(999), 0);

    model.SetTaskData(R"({"acquire":{"2":5}})");
    EXPECT_TRUE(model.TaskRewardState().count("1")) << "only acquire was replaced";
    EXPECT_EQ(model.GetAcquireCarNum(2), 5);
    // The text is matched without spaces, so the task data has to be written as compact JSON.
    EXPECT_EQ(model.GetTaskData().find("\"acquire\":{\"2\":5}") != std::string::npos, true);
}

TEST_F(PlayerTest, ATaskTakenByIdReadsTheClaimedStates)
{
    // Every way the claimed states change: read from the save, a claim, a new day, task data set.
    store.SetString("TaskRewardState", R"({"1":true,"3":true,"4":false,"007":true,"x":true,"200000":true})");
    struct Case
    {
        int id;
        bool taken;
    };
    auto expect = [&](std::initializer_list<Case> cases, const char* when) {
        for (const Case& c : cases)
        {
            EXPECT_EQ(model.IsTaskRewardTaken(c.id), c.taken) << "task " << c.id << " " << when;
        }
    };
    // Key "007" does not claim task 7 and "x" claims nothing, while 200000 shows that large ids
    // work too. Task 5 has no entry and reads as not taken, as do zero and negative ids.
    expect(
        {{1, true}, {3, true}, {4, false}, {7, false}, {0, false}, {-1, false}, {200000, true}, {5, false}},
        "as saved (only the text std::to_string writes names a task)");
    model.SetTaskRewardTaken("4", true);
    model.SetTaskRewardTaken("3", false);
    expect({{4, true}, {3, false}}, "after claims");
    world.GetClock().Advance(24 * 3600);
    // Moving the clock changes nothing by itself; reading a daily counter is what notices the new
    // day. The result is not needed, only that effect: the claim on task 1 is dropped and the one
    // on task 4 stays.
    model.WatchedADNum();
    expect({{1, false}, {4, true}}, "on a new day");
    // The states are replaced as a whole and not merged, so task 4, claimed a moment ago, is
    // absent from the new data and reads as not taken.
    model.SetTaskData(R"({"state":{"9":true}})");
    expect({{9, true}, {4, false}, {1, false}}, "after task data replaced the states");
}

TEST_F(PlayerTest, UndecodableTaskJsonReadsAsTheDefault)
{
    engine::LogCapture capture;
    // The two texts fail in different ways: the first is not JSON at all, the second parses but
    // holds text where a number belongs. Each falls back to the default and logs one warning,
    // which gives the 2 counted below.
    store.SetString("TaskRewardState", "{not json");
    store.SetString("AcquireCarNum", R"({"3":"many"})");
    EXPECT_TRUE(model.TaskRewardState().count("1"));
    EXPECT_FALSE(model.AcquireCarNum().empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
    model.SetTaskData("[1,2]"); // not an object: ignored
    EXPECT_TRUE(model.TaskRewardState().count("1"));
}

TEST_F(PlayerTest, DailyCountersResetOnlyOnTheFirstReadOfANewDay)
{
    EXPECT_EQ(model.WatchedADNum(), 0); // the first read starts the first day
    model.SetWatchedADNum(2);
    model.SetCombineCarNum(4);
    EXPECT_EQ(model.WatchedADNum(), 2);
    model.SetTaskRewardTaken("2", true);
    world.GetClock().Advance(24 * 3600);
    // This read finds the new day and resets everything daily at once: the combine count of 4 and
    // the claim on task 2 are gone as well, although only the ad counter was asked for.
    EXPECT_EQ(model.WatchedADNum(), 0) << "new day";
    model.SetWatchedADNum(1);
    EXPECT_EQ(model.WatchedADNum(), 1) << "the same day does not reset again";
    EXPECT_EQ(model.CombineCarNum(), 0);
    EXPECT_FALSE(model.TaskRewardState().at("2"));
    model.SetWatchedADNum(-3);
    EXPECT_EQ(model.WatchedADNum(), 0);
}

// A vehicle table of our own for the price rules.
struct EconomyTest : PlayerTest
{
    // The base fixture has already built the world. The tables must be in place before a test
    // calls CachePrice or UpdateDropHeroInfo, which read from them.
    EconomyTest()
    {
        const char* table =
            "id\thero_name\thero_pic\thero_circle_time\tprofit_per_sec\tprofit_per_sec_unit\tmerge_exp\t"
            "hero_price\thero_price_unit\thero_price_coefficient\tcan_buy_hero_level\tdiamond_buy_level\t"
            "hero_price_diamond\r\n"
            "1\tA\ta\t10\t2.5\t2\t1\t1.5\t1\t1.07\t2\t4\t10\r\n"
            "2\tB\tb\t10\t3\t0\t1\t1.5\t0\t1.07\t2\t4\t10\r\n"
            "3\tC\tc\t10\t3\t0\t1\t100\t0\t1.07\t2\t4\t10\r\n"
            "4\tD\td\t10\t3\t0\t1\t0\t0\t1.07\t2\t4\t10\r\n";
        world.GetResources().AddText("NewConfigs/HeroAttributemain", table);
        // Lists within a column are joined by #, so row 2 means level 2 with weight 60 and level 3
        // with weight 40. The high table below has a row for 1 only, which the drop test relies
        // on.
        world.GetResources().AddText("NewConfigs/DropHeromain",
                                     "id\tfall_lv\tprobability\r\n1\t3\t100\r\n2\t2#3\t60#40\r\n");
        world.GetResources().AddText("NewConfigs/HighDropHeromain",
                                     "id\tdrophero_level\trandom\r\n1\t4\t100\r\n");
    }
};

TEST_F(EconomyTest, PriceCacheGrowthAndDiscount)
{
    using Economy::Economy;
    using Shop::ShopInfoModel;
    // Puts the table prices into the store, where upHeroPrice and discount then change them.
    Shop::ShopInfoModel::Instance().CachePrice();
    EXPECT_EQ(model.HeroPriceLength(), 4);
    // Row A holds 1.5 with unit 1, which stands for 1500000. Unit 0 leaves a price as written.
    EXPECT_EQ(Economy::Price("A").Body(), "1500000");
    // The cached text keeps the fraction, while the price to be paid drops it: 1.5 costs 1.
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("B"), "1.5");
    EXPECT_EQ(Economy::Price("B").Body(), "1");
    ShopInfoModel::upHeroPrice(1.07, "C");
    ShopInfoModel::upHeroPrice(1.07, "C");
    // 100 * 1.07 = 107, then 107 * 1.07 = 114.49. Growth continues from the full cached value; had
    // the fraction been cut at each step, it would be lost for later purchases.
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("C"), "114.49");
    EXPECT_EQ(Economy::Price("C").Body(), "114");
    ShopInfoModel::discount(0.1);
    ShopInfoModel::discount(0.1);
    // Discounts build on each other: 1500000 * 0.9 = 1350000, then * 0.9 = 1215000. Taking 20% off
    // once would give 1200000.
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("A"), "1215000");
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("D"), "0") << "a price of 0 stays 0";
    EXPECT_EQ(Economy::UnitIncome(*ShopInfoModel::Hero(1)).Body(), "2500000");
    EXPECT_EQ(Economy::UnitIncome(*ShopInfoModel::Hero(2)).Body(), "3");
}

// Table prices as they are written, and what purchases make of them, without float artefacts.
struct PriceTest : PlayerTest
{
    PriceTest()
    {
        const char* table =
            "id\thero_name\thero_pic\thero_circle_time\tprofit_per_sec\tprofit_per_sec_unit\tmerge_exp\t"
            "hero_price\thero_price_unit\thero_price_coefficient\tcan_buy_hero_level\tdiamond_buy_level\t"
            "hero_price_diamond\r\n"
            "1\tE\te\t10\t1\t0\t1\t7.85\t1\t1.088\t2\t4\t10\r\n"
            "2\tF\tf\t10\t1\t0\t1\t1.66\t2\t1.09\t2\t4\t10\r\n"
            "3\tG\tg\t10\t1\t0\t1\t6.79\t4\t1.099\t2\t4\t10\r\n"
            "4\tH\th\t10\t1\t0\t1\t9.78\t12\t1.13\t2\t4\t10\r\n";
        world.GetResources().AddText("NewConfigs/HeroAttributemain", table);
    }
};

TEST_F(PriceTest, CachedPricesAreExactDecimals)
{
    using Shop::ShopInfoModel;
    ShopInfoModel::Instance().CachePrice();
    struct Case
    {
        const char* name;
        int64_t price;
    };
    // A unit of 1 or more multiplies by ten to the power of unit + 5 in these rows: 1.66 with unit
    // 2 is 16600000, and 9.78 with unit 12 is 978 followed by fifteen zeros. The last has more
    // digits than a float can hold.
    for (const Case& c :
         {Case{"E", 7850000}, Case{"F", 16600000}, Case{"G", 6790000000}, Case{"H", 978000000000000000}})
    {
        EXPECT_EQ(Economy::Economy::Price(c.name), Com::Orvane::Core::Utils::AlphasInt(c.price)) << c.name;
    }
    ShopInfoModel::upHeroPrice(1.088f, "E");
    // 7850000 * 1.088 = 8540800 exactly. The factor comes in as a float, which cannot hold 1.088
    // exactly, so its error must not reach the price.
    EXPECT_EQ(Economy::Economy::Price("E").Body(), "8540800");
    ShopInfoModel::upHeroPrice(1.13f, "H");
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("H"), "1105140000000000000");
    EXPECT_EQ(Economy::Economy::Price("H").Body(), "1105140000000000000");
    ShopInfoModel::discount(0.1f);
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("E"), "7686720");
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("F"), "14940000");

    // A price an earlier version stored as a float still reads, and grows from there.
    store.SetFloat("E", 114.49f);
    EXPECT_EQ(Economy::Economy::Price("E").Body(), "114");
    ShopInfoModel::upHeroPrice(1.07f, "E");
    // 114.49 * 1.07 = 122.5043. The old float has to be read as the short decimal it was meant to
    // be, or stray digits would appear here.
    EXPECT_EQ(ShopInfoModel::GetCachedPriceText("E"), "122.5043");
}

TEST_F(EconomyTest, BuyModesAndQuickBuy)
{
    model.SetRoleUnlockHero(1);
    // Every row says 2 for coins and 4 for diamonds. With hero 1 unlocked, level 2 can be bought
    // with coins and level 3 only with diamonds; level 5 has no row in this table and is locked.
    EXPECT_EQ(Shop::ShopInfoModel::BuyMode(2), Shop::HeroBuyMode::Coins);
    EXPECT_EQ(Shop::ShopInfoModel::BuyMode(3), Shop::HeroBuyMode::Diamonds);
    EXPECT_EQ(Shop::ShopInfoModel::BuyMode(5), Shop::HeroBuyMode::Locked);
    EXPECT_EQ(Shop::ShopInfoModel::QuickBuyLevel(), 1);
    model.SetRoleUnlockHero(20);
    // The table ends at level 4, so the quick-buy level follows from the unlocked hero and does
    // not need a row.
    EXPECT_EQ(Shop::ShopInfoModel::QuickBuyLevel(), 12);
}

TEST_F(EconomyTest, DropTablesAndWeightedPick)
{
    auto& heroes = Hero::HeroInfoModel::Instance();
    EXPECT_EQ(heroes.TotalTime, 30);
    model.SetRoleUnlockHero(1);
    heroes.UpdateDropHeroInfo();
    EXPECT_EQ(heroes.rate, std::vector<int>{100});
    EXPECT_EQ(heroes.carList, std::vector<int>{3});
    EXPECT_EQ(heroes.carHighList, std::vector<int>{4});
    model.SetRoleUnlockHero(2);
    heroes.UpdateDropHeroInfo();
    EXPECT_EQ(heroes.rate, (std::vector<int>{60, 40}));
    EXPECT_EQ(heroes.carList, (std::vector<int>{2, 3}));
    EXPECT_EQ(heroes.carHighList, std::vector<int>{4}) << "a missing high row keeps the old list";
    // The pick is the first entry whose running sum of weights is greater than the roll. The sums
    // are 60 and 100: a roll of 1 gives level 2, and a roll of 60 is no longer below 60 and gives
    // level 3. A roll of 100 is below neither, and the first entry is used.
    EXPECT_EQ(Hero::HeroInfoModel::PickByWeight({2, 3}, {60, 40}, 1), 2);
    EXPECT_EQ(Hero::HeroInfoModel::PickByWeight({2, 3}, {60, 40}, 60), 3);
    EXPECT_EQ(Hero::HeroInfoModel::PickByWeight({2, 3}, {60, 40}, 100), 2) << "no running sum exceeds 100";
}

// A burst of property writes, killed with SIGKILL: each value reads back old or new, never broken,
// and the save holds at least the last frame the writer reported.
TEST(PlayerSave, KillNineDuringABurstOfWrites)
{
    // mkdtemp writes the directory's name over the X characters, so it needs a string it may
    // change.
    std::string pattern = (std::filesystem::temp_directory_path() / "lapmerge-player-XXXXXX").string();
    std::string dir = mkdtemp(pattern.data());
    std::string file = dir + "/save.db";
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    // Forking before either process opens the save gives each its own database connection; SQLite
    // connections must not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(pipefd[0]);
        engine::World world;
        world.SetStore(engine::SqliteStore::Open(file));
        auto& m = PlayerInfoModel::Instance();
        for (int frame = 1;; ++frame)
        {
            // All four values are derived from the frame number, so after the kill they can be
            // checked against each other.
            m.SetRoleGold(std::to_string(frame) + "000000000000000000000");
            m.SetRoleLevel(frame % 60);
            m.SetRoleExp(frame);
            m.SetRoleName("name" + std::to_string(frame));
            world.Step(1.0f / 60);
            // The frame is reported only after Step has returned. Reporting it earlier would let
            // the parent count a frame that had not been saved yet.
            if (write(pipefd[1], &frame, sizeof frame) != sizeof frame)
            {
                // _exit ends the child at once, without running the exit handlers and static
                // destructors it copied from the test process.
                _exit(1);
            }
        }
    }
    // The parent has to give up its copy of the write end. While that stays open, reads never see
    // the end of the pipe, and the loop after the kill would wait forever.
    close(pipefd[1]);
    int committed = 0, frame = 0;
    while (committed < 30 && read(pipefd[0], &frame, sizeof frame) == sizeof frame)
    {
        committed = frame;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Frames reported between the thirtieth and the kill are still in the pipe. They count as
    // saved too, so the pipe is emptied before the check.
    while (read(pipefd[0], &frame, sizeof frame) == sizeof frame)
    {
        committed = frame;
    }
    close(pipefd[0]);
    {
        engine::World world;
        world.SetStore(engine::SqliteStore::Open(file));
        auto& m = PlayerInfoModel::Instance();
        int64_t exp = m.RoleExp();
        // The save may be ahead of the last report, as the child can be killed after saving a
        // frame and before reporting it. It must never be behind.
        EXPECT_GE(exp, committed);
        // With an experience of 31, the coins must start with 31 and the name must be name31. A
        // mix of two frames would fail here.
        EXPECT_EQ(m.RoleGold(), std::to_string(exp) + "000000000000000000000");
        EXPECT_EQ(m.RoleLevel(), static_cast<int>(exp % 60));
        EXPECT_EQ(m.RoleName(), "name" + std::to_string(exp));
    }
    std::filesystem::remove_all(dir);
}

} // namespace
