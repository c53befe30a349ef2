/*
 * Drives coroutine routines and delayed callbacks through simulated frames and checks when they
 * run and when they end. Each test makes its own world, hangs a component on an object to own the
 * work, and moves time on with Step or Advance. The routines report through pointers to the test's
 * locals, which are compared between advances.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Host : engine::Component
{
};

// Notes the game time at its start, after a timed wait and after a frame wait, so the size of the
// vector tells how far it has come.
engine::Routine Steps(std::vector<double>* at)
{
    auto& time = engine::World::Current().GetTime();
    at->push_back(time.time);
    co_await engine::Wait(0.5);
    at->push_back(time.time);
    co_await engine::NextFrame();
    at->push_back(time.time);
}

TEST(Routines, WaitResumesAtTheFirstFrameAfterTheTime)
{
    engine::World world;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    std::vector<double> at;
    host->StartRoutine(Steps(&at));
    ASSERT_EQ(at.size(), 1u) << "the first step runs at once";
    world.Advance(0.49);
    EXPECT_EQ(at.size(), 1u);
    while (at.size() < 2)
    {
        world.Step(1.0f / 60);
    }
    EXPECT_GE(at[1], 0.5);
    // The wait may end up to one frame late. From 0.49 a step of 1/60 reaches about 0.507, under
    // the bound of about 0.517; the last term allows for rounding.
    EXPECT_LT(at[1], 0.5 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(at.size(), 2u) << "the frame wait does not resume in the same frame";
    world.Step(1.0f / 60);
    EXPECT_EQ(at.size(), 3u);
}

engine::Routine Inner(int* count)
{
    ++*count;
    co_await engine::Wait(1.0);
    ++*count;
}

engine::Routine Outer(int* count, bool* done)
{
    co_await Inner(count);
    *done = true;
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn)
{
    engine::World world;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    int count = 0;
    bool done = false;
    host->StartRoutine(Outer(&count, &done));
    // No frame has run yet, so the inner routine's first step ran inside StartRoutine.
    EXPECT_EQ(count, 1);
    world.Advance(0.5);
    EXPECT_FALSE(done);
    // The total is now 1.1 seconds, past the inner wait of 1.0.
    world.Advance(0.6);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(done);
}

engine::Routine Forever(int* ticks)
{
    while (true)
    {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

TEST(Routines, StopByHandleByNameAndWithTheHost)
{
    engine::World world;
    auto* object = engine::GameObject::Create("h");
    auto* host = object->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(Forever(&a));
    host->StartRoutine(Forever(&b), "named");
    host->StartRoutine(Forever(&c));
    world.Advance(0.1);
    host->StopRoutine(ha);
    host->StopRoutine(std::string("named"));
    // Taken after the stops: a and b must keep these values while c goes on counting.
    int a0 = a, b0 = b, c0 = c;
    world.Advance(0.1);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);
    EXPECT_GT(c, c0);
    object->SetActive(false);
    c0 = c;
    world.Advance(0.1);
    EXPECT_EQ(c, c0) << "deactivating the host ends its routines";
    EXPECT_EQ(world.GetRoutines().Count(), 0u);
}

// Stopping takes hold at the next co_await: the body still runs on to the second increment, but
// the third is not reached, hence 2 ticks.
engine::Routine StopsItself(engine::Component* host, int* ticks)
{
    ++*ticks;
    co_await engine::NextFrame();
    host->StopAllRoutines(); // must not destroy the frame that is running
    ++*ticks;
    co_await engine::NextFrame();
    ++*ticks;
}

TEST(Routines, ARoutineMayStopItself)
{
    engine::World world;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(StopsItself(host, &ticks));
    world.Advance(0.2);
    EXPECT_EQ(ticks, 2);
}

engine::Routine Throws()
{
    // Waiting first makes the throw happen in a resumed frame and not inside StartRoutine.
    co_await engine::NextFrame();
    throw std::runtime_error("routine failure");
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine)
{
    engine::World world;
    engine::LogCapture capture;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(Throws());
    host->StartRoutine(Forever(&ticks));
    world.Advance(0.1);
    EXPECT_TRUE(capture.Contains("routine failure"));
    EXPECT_GT(ticks, 3);
}

TEST(Timers, OneShotRepeatingCancelAndOwnerLifetime)
{
    engine::World world;
    auto* object = engine::GameObject::Create("h");
    auto* host = object->AddComponent<Host>();
    int once = 0, rep = 0, cancelled = 0;
    host->Invoke([&] { ++once; }, 0.5f);
    host->InvokeRepeating([&] { ++rep; }, 0.0f, 1.0f);
    int id = host->Invoke([&] { ++cancelled; }, 0.2f);
    host->CancelInvoke(id);
    world.Step(1.0f / 60);
    EXPECT_EQ(rep, 1) << "a repeating timer with no delay runs at the first opportunity";
    world.Advance(3.0);
    EXPECT_EQ(once, 1);
    // Due at about 0, 1, 2 and 3 seconds, which makes four runs by 3.02 seconds.
    EXPECT_EQ(rep, 4);
    EXPECT_EQ(cancelled, 0);
    engine::GameObject::Destroy(object);
    world.Advance(2.0);
    EXPECT_EQ(rep, 4) << "timers end with their owner";
}

TEST(Timers, ThrowingCallbackKeepsItsSchedule)
{
    engine::World world;
    engine::LogCapture capture;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    int calls = 0;
    host->InvokeRepeating(
        [&] {
            ++calls;
            throw std::runtime_error("tick failed");
        },
        0.0f, 1.0f);
    world.Advance(2.5);
    // Due at 0, 1 and 2 seconds; a schedule dropped at the first throw would leave 1.
    EXPECT_EQ(calls, 3);
}

} // namespace
