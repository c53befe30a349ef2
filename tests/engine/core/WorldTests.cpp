/*
 * Tests the life of a world: which one is current, how its services and systems come and go, and
 * when frames run and the store is flushed. Creating a world makes it current, and Get makes a
 * service the first time it is asked for. The tests therefore read counters before and after a
 * step to tell a kept instance from a new one.
 */
#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counter
{
    int value = 0;
};

TEST(World, EachWorldHasItsOwnServicesAndAScopeRestoresTheCurrentOne)
{
    engine::World outer;
    outer.Get<Counter>().value = 1;
    {
        engine::World inner;
        EXPECT_EQ(&engine::World::Current(), &inner) << "a new world is current";
        EXPECT_EQ(inner.Get<Counter>().value, 0) << "services are not shared between worlds";
        {
            engine::World::Scope scope(outer);
            EXPECT_EQ(engine::World::Current().Get<Counter>().value, 1);
        }
        EXPECT_EQ(&engine::World::Current(), &inner);
    }
    EXPECT_EQ(&engine::World::Current(), &outer) << "the world before comes back when one ends";
}

TEST(World, WorldsEndingOutOfOrderLeaveNoEndedWorldCurrent)
{
    // Two runs side by side (a test, a probe run), the first ended first.
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    // The first world ends while the second is current, so the second must stay current and, when
    // it ends itself, must not bring back the freed first one.
    first.reset();
    EXPECT_EQ(engine::World::CurrentOrNull(), second.get());
    second.reset();
    EXPECT_EQ(engine::World::CurrentOrNull(), nullptr);
}

TEST(World, ARemovedServiceIsMadeAfreshAndARemovedSystemRunsNoMore)
{
    struct Ticker : engine::System
    {
        int updates = 0;
        void Update() override { ++updates; }
    };
    engine::World world;
    world.Get<Counter>().value = 5;
    world.Remove<Counter>();
    // Has is asked before Get, because Get would make the service again.
    EXPECT_FALSE(world.Has<Counter>());
    EXPECT_EQ(world.Get<Counter>().value, 0);
    world.Remove<Counter>(); // removing twice is harmless

    // Asking for the system is enough to have it updated by Step; nothing else registers it.
    world.Get<Ticker>();
    world.Step(0.016f);
    EXPECT_EQ(world.Get<Ticker>().updates, 1);
    world.Remove<Ticker>();
    world.Step(0.016f); // a removed system must not be called (it is freed)
    // This Get makes a new Ticker after the step has run, so it starts from 0 and is first counted
    // by the next step.
    EXPECT_EQ(world.Get<Ticker>().updates, 0);
    world.Step(0.016f);
    EXPECT_EQ(world.Get<Ticker>().updates, 1) << "the new one takes part in frames";
}

TEST(World, APausedWorldRunsNoFrameAndPauseAndQuitCommitTheStore)
{
    struct Frames : engine::Component
    {
        int updates = 0;
        void Update() override { ++updates; }
    };
    struct CountingStore : engine::MemoryStore
    {
        int* flushes;
        explicit CountingStore(int* f) : flushes(f) {}
        void Flush() override { ++*flushes; }
    };
    // The world owns the store, so the count is kept outside it. Declared before the world, it
    // also outlives the store that points to it.
    int flushes = 0;
    engine::World world;
    world.SetStore(std::make_unique<CountingStore>(&flushes));
    auto* frames = engine::GameObject::Create("f")->AddComponent<Frames>();
    world.Advance(0.1);
    // How many frames an Advance runs is not fixed here, so the checks compare with values read
    // just before each change.
    int before = frames->updates;
    double time = world.GetTime().time;
    int flushesBefore = flushes;
    world.SetPaused(true);
    EXPECT_EQ(flushes, flushesBefore + 1) << "going to the background commits";
    world.Advance(1.0);
    EXPECT_EQ(frames->updates, before);
    EXPECT_DOUBLE_EQ(world.GetTime().time, time) << "game time stands still while paused";
    world.SetPaused(false);
    world.Advance(0.1);
    EXPECT_GT(frames->updates, before);

    flushesBefore = flushes;
    world.Quit();
    EXPECT_TRUE(world.HasQuit());
    EXPECT_EQ(flushes, flushesBefore + 1) << "quitting commits";
    before = frames->updates;
    world.Advance(1.0);
    EXPECT_EQ(frames->updates, before) << "no frame runs after quit";
}

} // namespace
