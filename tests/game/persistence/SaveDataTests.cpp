/*
 * Checks how values are laid out in the key-value store, how a cached int keeps up with it, what
 * the data cache keeps and announces, and how server time rides on the game clock. Most tests work
 * from both ends: they write through GameDataManager and look at the raw keys, or plant raw values
 * in the store and read them through GameDataManager. That pins the stored format as well as the
 * round trip.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/EventDispatcher.h"
#include "game/persistence/DataCacheManager.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;

namespace {

struct SaveTest : ::testing::Test
{
    engine::World world;
    // Declared after world because members are initialised in order. The cast is unchecked and
    // relies on the world starting with a MemoryStore. The reference stays with that first store,
    // so it must not be used once a test has called SetStore.
    engine::MemoryStore& store = static_cast<engine::MemoryStore&>(world.Store());
};

TEST_F(SaveTest, EncodingsAsStored)
{
    GameDataManager::SetBool("b", true);
    EXPECT_EQ(store.GetString("b", ""), "True");
    store.SetString("b2", "fAlSe");
    EXPECT_FALSE(GameDataManager::GetBool("b2", true)) << "read back case-insensitively";
    EXPECT_FALSE(GameDataManager::GetBool("missing", false));
    EXPECT_TRUE(GameDataManager::GetBool("missing", true));
    // The magnitude is 2^53 + 1, which a double cannot hold, so a route through floating point
    // would change the last digit.
    GameDataManager::SetLong("l", -9007199254740993LL);
    EXPECT_EQ(store.GetString("l", ""), "-9007199254740993");
    EXPECT_EQ(GameDataManager::GetLong("l"), -9007199254740993LL);
    EXPECT_EQ(GameDataManager::GetLong("missing"), 0);
    // Each component has its own float key, made of the name, the type and the axis.
    GameDataManager::SetVector3("v", {1, 2, 3});
    EXPECT_FLOAT_EQ(store.GetFloat("vVector3Z", 0), 3.0f);
    // glm's constructor takes w first, so 0.5 is w and y is 0.2.
    GameDataManager::SetQuaternion("q", glm::quat(0.5f, 0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(store.GetFloat("qQuaternionW", 0), 0.5f);
    EXPECT_FLOAT_EQ(GameDataManager::GetQuaternion("q").y, 0.2f);
}

TEST_F(SaveTest, ArrayTailStaysButTheCountRules)
{
    // The count sits under KIntArray and the elements under KIntArray0 to KIntArray2.
    GameDataManager::SetIntArray("K", {5, 6, 7});
    EXPECT_EQ(store.GetInt("KIntArray", 0), 3);
    EXPECT_EQ(store.GetInt("KIntArray2", 0), 7);
    // The shorter write lowers the count to 1 and leaves elements 1 and 2 in the store; reading
    // stops at the count, so they do not come back.
    GameDataManager::SetIntArray("K", {9});
    EXPECT_TRUE(store.HasKey("KIntArray1"));
    EXPECT_TRUE(store.HasKey("KIntArray2"));
    EXPECT_EQ(GameDataManager::GetIntArray("K"), std::vector<int>{9});
    EXPECT_TRUE(GameDataManager::GetStringArray("none").empty());
    GameDataManager::SetStringArray("S", {"a", "b"});
    EXPECT_EQ(GameDataManager::GetStringArray("S"), (std::vector<std::string>{"a", "b"}));
    store.SetInt("negIntArray", -4);
    EXPECT_TRUE(GameDataManager::GetIntArray("neg").empty()) << "a broken count reads as empty";
    // A tampered count is no more than the save holds, so a read never takes memory or time unbounded.
    for (const char* kind : {"IntArray", "FloatArray", "StringArray"})
    {
        // The largest 32-bit count, with no elements stored behind it.
        store.SetInt(std::string("huge") + kind, 2147483647);
    }
    EXPECT_LE(GameDataManager::GetIntArray("huge").size(), store.Keys().size());
    EXPECT_LE(GameDataManager::GetFloatArray("huge").size(), store.Keys().size());
    EXPECT_LE(GameDataManager::GetStringArray("huge").size(), store.Keys().size());
}

TEST_F(SaveTest, UndecodableTextReadsAsTheDefault)
{
    engine::LogCapture capture;
    // Leading digits are not enough: the whole text must be a number, so the result is the default
    // 42 and not 12.
    store.SetString("l", "12abc");
    store.SetString("b", "maybe");
    EXPECT_EQ(GameDataManager::GetLong("l", 42), 42);
    EXPECT_TRUE(GameDataManager::GetBool("b", true));
    // One warning for each of the two bad reads; the out-of-range read comes after this count.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
    store.SetString("big", "99999999999999999999999");
    EXPECT_EQ(GameDataManager::GetLong("big", 1), 1) << "out of range is not a long";
}

TEST_F(SaveTest, ACachedIntFollowsEveryWriteAndEveryStore)
{
    GameDataManager::CachedInt level("lvl", 1);
    EXPECT_EQ(level.Get(), 1) << "the default while the key is missing";
    store.SetInt("lvl", 7);
    EXPECT_EQ(level.Get(), 7);
    // Neither write is followed by a read of its own, so the next Get must take in both at once
    // and see that the key now holds text.
    store.SetInt("other", 3);
    store.SetString("lvl", "7");
    EXPECT_EQ(level.Get(), 1) << "text under the key reads as the default, as GetInt reads it";
    store.SetInt("lvl", 9);
    store.DeleteKey("lvl");
    EXPECT_EQ(level.Get(), 1);
    store.SetInt("lvl", 4);
    EXPECT_EQ(level.Get(), 4);
    store.DeleteAll();
    EXPECT_EQ(level.Get(), 1);
    // A swapped save is another store: its own value is read.
    store.SetInt("lvl", 5);
    EXPECT_EQ(level.Get(), 5);
    // Filled before it is installed, so no write to lvl follows the swap. A cache that noticed
    // only writes would still return 5.
    auto other = std::make_unique<engine::MemoryStore>();
    other->SetInt("lvl", 6);
    world.SetStore(std::move(other));
    EXPECT_EQ(level.Get(), 6);
}

TEST_F(SaveTest, CacheKeepsUnerasableEntriesAndAnnouncesChanges)
{
    // Records the keys of put and remove events in one list, in the order they arrive.
    struct Seen : engine::Object
    {
        std::vector<std::string> keys;
        void On(DataCacheEvent& e) { keys.push_back(e.Key); }
    } seen;
    auto& bus = EventBus::GetDispatcher();
    bus.AddEventListener<DataCacheEvent>(DataCacheEvent::PUT, engine::Listen(&seen, &Seen::On));
    bus.AddEventListener<DataCacheEvent>(DataCacheEvent::REMOVE, engine::Listen(&seen, &Seen::On));
    auto& cache = DataCacheManager::Instance();
    // The last two arguments say whether the value goes to the store instead of memory, and
    // whether Clear may erase it.
    cache.Put("keep", std::any(std::string("k")), false, false);
    cache.Put("drop", std::any(std::string("d")), false, true);
    cache.Put("local", std::any(7), true, true);
    cache.Clear();
    EXPECT_TRUE(cache.HasCache("keep"));
    EXPECT_FALSE(cache.HasCache("drop"));
    EXPECT_FALSE(cache.HasCache("local")) << "a local put leaves no memory entry";
    EXPECT_EQ(store.GetInt("local", 0), 7);
    EXPECT_FALSE(store.HasKey("keep")) << "the cache does not touch the store";
    // This runs after Clear, so it also shows that erasing "drop" there raised no remove event;
    // the explicit Remove below does raise one.
    EXPECT_EQ(seen.keys, (std::vector<std::string>{"keep", "drop"})) << "a local put raises no event";
    cache.Remove("local");
    EXPECT_FALSE(store.HasKey("local"));
    EXPECT_EQ(seen.keys.back(), "local");
    EXPECT_THROW(cache.PutLocal("empty", std::any()), DataCacheError);
    // EXPECT_THROW checks only the type, so the call is repeated to read the message, which says
    // that the key could not be put into the cache.
    try
    {
        cache.PutLocal("empty", std::any());
    }
    catch (const DataCacheError& e)
    {
        EXPECT_STREQ(e.what(), "无法将key为empty存入缓存");
    }
    store.SetString("json", R"({"a":1})");
    // The key was never put in the cache, so the value is parsed from the store's JSON. The extra
    // parentheses keep the comma in the map type from splitting the macro's arguments.
    EXPECT_EQ((cache.GetCache<std::map<std::string, int>>("json").at("a")), 1);
    store.SetString("badjson", "{");
    EXPECT_TRUE((cache.GetCache<std::map<std::string, int>>("badjson").empty()));
}

TEST_F(SaveTest, GameClockKeepsTheServerOffset)
{
    auto& clock = world.GetClock();
    clock.SetLocalOffset(3600);
    clock.SetUtc(*engine::Clock::Parse("2026-01-01 00:00:00"));
    EXPECT_FALSE(NetTime::IsNetTime());
    EXPECT_EQ(NetTime::Now().ToString(), "2026-01-01 01:00:00");
    // Text that is not a number is refused and leaves the clock unsynchronised.
    EXPECT_FALSE(NetTime::ApplyServerTime("soon"));
    EXPECT_FALSE(NetTime::IsNetTime());
    // The server is 100 s ahead of the device.
    int64_t serverEpoch =
        (clock.UtcTicks() - engine::Clock::EpochTicks) / engine::Clock::TicksPerSecond + 100;
    EXPECT_TRUE(NetTime::ApplyServerTime(std::to_string(serverEpoch)));
    EXPECT_EQ(NetTime::UtcNow().ToString(), "2026-01-01 00:01:40");
    clock.Advance(3600 * 24); // the player moves the device clock a day on
    // One day on, plus the hour of local offset and the 100 s of server lead, gives 01:01:40: the
    // lead is kept as a difference, so moving the device clock moves server time too.
    EXPECT_EQ(NetTime::Now().ToString(), "2026-01-02 01:01:40");
    EXPECT_EQ(NetTime::Today().ToString(), "2026-01-02 00:00:00");
}

} // namespace
