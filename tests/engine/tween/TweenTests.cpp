/*
 * Checks the tween service by advancing a World by hand and looking at the values its tweens
 * write. A tween gets its start from a getter, and on each advance it passes an eased value to a
 * setter; the tests watch that value, the callbacks and the count of active tweens. Positions in
 * mid-flight are compared loosely because time moves in frames, while end values are compared
 * closely. Cases cover delay, loops, killing, destroyed targets, sequences, failing setters and
 * the end times that matter to a fast-forward.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine;

class TweenTest : public ::testing::Test
{
  protected:
    World world;
    // Taken from world, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    Tweens& tw = world.Get<Tweens>();
    float value = 0.0f;
    TweenPtr Value(float end, float duration)
    {
        return tw.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic})
    {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6f);
    }
    // The end points are the same for all these eases; only the midpoint tells a slow start from a
    // fast one.
    EXPECT_LT(EaseValue(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutCubic, 0.5f), 0.5f);
}

TEST_F(TweenTest, FloatTweenReachesItsEndAfterTheDelayAndCompletesOnce)
{
    int completes = 0;
    value = 2.0f;
    Value(10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completes; });
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(value, 2.0f);
    world.Advance(0.5);
    // One second in, the half-second delay is over and the linear tween is halfway: 2 + (10 - 2) *
    // 0.5 = 6.
    EXPECT_NEAR(value, 6.0f, 0.2f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    world.Advance(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartAndYoyo)
{
    struct Case
    {
        LoopType type;
        double at;
        float expect;
    };
    // At 1.5 both loop types are halfway and read 5, so 1.75 is what tells them apart: Restart is
    // at 10 * 0.75 = 7.5, while Yoyo is on its way back at 10 * (1 - 0.75) = 2.5. Yoyo's third
    // pass runs forward again and so ends at 10.
    for (const Case& c : {Case{LoopType::Restart, 1.5, 5.0f}, Case{LoopType::Yoyo, 1.5, 5.0f},
                          Case{LoopType::Yoyo, 1.75, 2.5f}, Case{LoopType::Restart, 1.75, 7.5f},
                          Case{LoopType::Yoyo, 3.0, 10.0f}})
    {
        World w;
        float v = 0.0f;
        int steps = 0;
        w.Get<Tweens>()
            .To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
            ->SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; });
        w.Advance(c.at);
        EXPECT_NEAR(v, c.expect, 0.2f) << static_cast<int>(c.type) << " at " << c.at;
        // One step for each finished loop; the cast drops the fraction, so 1.5 and 1.75 both
        // expect 1.
        EXPECT_EQ(steps, static_cast<int>(c.at >= 3.0 ? 3 : c.at));
    }
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting)
{
    int completes = 0;
    auto endlessPtr = Value(10.0f, 1.0f);
    endlessPtr->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    world.Advance(0.25);
    endlessPtr->Kill();
    float at = value;
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(value, at);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(endlessPtr->IsActive());

    float other = 0.0f;
    auto go = GameObject::Create("bar");
    auto t = tw.To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 2.0f, go);
    t->OnComplete([&] { ++completes; });
    world.Advance(0.5);
    // Killing by target returns how many tweens were ended. With true the tween jumps to its end
    // value of 4 and calls back, though only 0.5 of its 2 seconds have passed.
    EXPECT_EQ(tw.Kill(go, true), 1);
    EXPECT_FLOAT_EQ(other, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly)
{
    auto* box = GameObject::Create("box");
    int completes = 0;
    tw.Move(box, {10, 0, 0}, 1.0f)->OnComplete([&] { ++completes; });
    world.Advance(0.3);
    GameObject::Destroy(box);
    // Starts after the Destroy call, so it counts only what the tween service logs on finding its
    // target gone.
    LogCapture log;
    world.Advance(1.0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tw.ActiveCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

TEST_F(TweenTest, SequenceChainsMembersAndFiresCallbacksInOrder)
{
    auto* box = GameObject::Create("box");
    std::vector<std::string> order;
    auto seq = tw.Sequence();
    // SetEase returns a reference while Append takes a shared pointer, hence shared_from_this.
    seq->Append(tw.LocalMove(box, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).shared_from_this());
    seq->Join(tw.Scale(box, 2.0f, 1.0f)->SetEase(Ease::Linear).shared_from_this());
    seq->AppendCallback([&] { order.push_back("half"); });
    seq->AppendInterval(0.5f);
    seq->Append(tw.LocalMove(box, {10, 5, 0}, 1.0f)->SetEase(Ease::Linear).shared_from_this());
    seq->OnComplete([&] { order.push_back("done"); });
    // The joined scale runs alongside the first move and adds no time: 1.0 + 0.5 + 1.0 = 2.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    // Members belong to the sequence, not to the service's own list.
    EXPECT_EQ(tw.ActiveCount(), 1u);

    world.Advance(1.0);
    EXPECT_NEAR(box->GetTransform().LocalPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 2.0f, 1e-3f);
    world.Advance(1.0);
    // At 2.0 seconds the second move, which began at 1.5, is halfway, so y is 2.5.
    EXPECT_NEAR(box->GetTransform().LocalPosition().y, 2.5f, 0.2f);
    EXPECT_NEAR(box->GetTransform().LocalPosition().x, 10.0f,
                1e-3f); // second move starts where the first ended
    world.Advance(1.0);
    EXPECT_NEAR(box->GetTransform().LocalPosition().y, 5.0f, 1e-3f);
    EXPECT_EQ(order, (std::vector<std::string>{"half", "done"}));
}

TEST_F(TweenTest, ShakeScaleEndsOnTheStartScaleAndSafeModeContainsFailures)
{
    auto* car = GameObject::Create("car");
    // The shake ends on the scale it began with, so the end alone could not show that anything
    // moved.
    bool moved = false;
    tw.ShakeScale(car, 0.3f, 0.8f, 10, 90.0f)->OnUpdate([&] {
        if (glm::length(car->GetTransform().LocalScale() - glm::vec3(1.0f)) > 0.05f)
        {
            moved = true;
        }
    });
    world.Advance(0.5);
    EXPECT_TRUE(moved);
    EXPECT_NEAR(glm::length(car->GetTransform().LocalScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);

    LogCapture log;
    tw.To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    Value(1.0f, 0.1f);
    world.Advance(0.2);
    EXPECT_TRUE(log.Contains("setter broke"));
    EXPECT_FLOAT_EQ(value, 1.0f); // the other tween ran on
}

// A fast-forward ends a long frame where a tween that calls back ends; one whose callbacks only
// change what is shown lets the frame run on, and calls back at its end all the same.
TEST_F(TweenTest, ADisplayOnlyTweenDoesNotEndALongFrame)
{
    int heard = 0;
    int shown = 0;
    Value(1.0f, 0.25f)->OnComplete([&] { ++heard; });
    EXPECT_DOUBLE_EQ(0.25, tw.NextEnd());
    // Ends the first tween without completing it, which is why heard is still 0 at the end.
    tw.KillAll();
    Value(1.0f, 0.25f)->SetDisplayOnly().OnComplete([&] { ++shown; });
    EXPECT_EQ(std::numeric_limits<double>::infinity(), tw.NextEnd());
    // Thirty frames of 1/60 are half a second, well past the tween's end at 0.25.
    world.StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(1, shown);
    EXPECT_EQ(0, heard);
}
