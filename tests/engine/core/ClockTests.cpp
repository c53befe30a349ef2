/*
 * Checks calendar conversion, text parsing, a clock moved by hand, and delegates that outlive
 * their listeners. The clock tests work on tick counts and compare them as formatted text, so a
 * failure reads as a date. Nothing here depends on the machine's time or zone.
 */
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, CivilRoundTripAndKnownEpoch)
{
    EXPECT_EQ(engine::Clock::ToTicks({1970, 1, 1, 0, 0, 0, 0}), engine::Clock::EpochTicks);
    // Ticks count from the start of year 1, so that date is zero.
    EXPECT_EQ(engine::Clock::ToTicks({1, 1, 1, 0, 0, 0, 0}), 0);
    auto t = engine::Clock::ToTicks({2024, 2, 29, 23, 59, 58, 0});
    EXPECT_EQ(engine::Clock::Format(t), "2024-02-29 23:59:58");
}

TEST(Clock, ParseAcceptsTheUsualFormsAndRejectsOthers)
{
    struct Case
    {
        const char* text;
        const char* expect; // nullptr: rejected
    };
    const Case cases[] = {
        {"2024-03-05 07:04:09", "2024-03-05 07:04:09"},
        {"2024-03-05T07:04:09", "2024-03-05 07:04:09"},
        {"2024-03-05 07:04", "2024-03-05 07:04:00"},
        {"2024-03-05", "2024-03-05 00:00:00"},
        {"2024/03/05 07:04:09", "2024-03-05 07:04:09"},
        {"2023-02-29 00:00:00", nullptr},
        {"2024-13-01 00:00:00", nullptr},
        {"not a date", nullptr},
        {"", nullptr},
        {"2024-03-05 25:00:00", nullptr},
    };
    for (const auto& c : cases)
    {
        auto ticks = engine::Clock::Parse(c.text);
        if (c.expect)
        {
            ASSERT_TRUE(ticks.has_value()) << c.text;
            EXPECT_EQ(engine::Clock::Format(*ticks), c.expect) << c.text;
        }
        else
        {
            EXPECT_FALSE(ticks.has_value()) << c.text;
        }
    }
    EXPECT_EQ(engine::Clock::ParseOffset("+08:00"), 28800);
    // The sign covers the minutes too: -(5 * 3600 + 30 * 60) = -19800. A bare number without sign
    // and minutes is refused.
    EXPECT_EQ(engine::Clock::ParseOffset("-05:30"), -19800);
    EXPECT_FALSE(engine::Clock::ParseOffset("8"));
}

TEST(Clock, FixedClockMovesOnlyWhenAdvanced)
{
    engine::Clock clock;
    clock.SetLocalOffset(3600);
    // Local time is UTC plus the offset, so midnight at +3600 s is 23:00 UTC the day before.
    clock.SetLocal(*engine::Clock::Parse("2026-01-01 00:00:00"));
    EXPECT_EQ(clock.LocalText(), "2026-01-01 00:00:00");
    EXPECT_EQ(engine::Clock::Format(clock.UtcTicks()), "2025-12-31 23:00:00");
    // 120 steps of 1/60 s make 2 s. Losing a fraction on each step would end just short and show
    // 00:00:01.
    for (int i = 0; i < 120; ++i)
    {
        clock.Advance(1.0 / 60.0);
    }
    EXPECT_EQ(clock.LocalText(), "2026-01-01 00:00:02") << "frame steps must not drift";
}

// Derives from engine::Object so that a delegate can tell when its listener has been destroyed.
struct Target : engine::Object
{
    int hits = 0;
    void Hit(int n) { hits += n; }
};

TEST(Delegate, IdentityByObjectAndMethodAndDeadOwnersAreSkipped)
{
    engine::Delegate<int> d;
    auto t = std::make_unique<Target>();
    d.Add(engine::Listen(t.get(), &Target::Hit));
    // The same object and method count as one listener, so Invoke(2) adds 2, not 4. Remove
    // likewise matches a newly made Listen value.
    d.Add(engine::Listen(t.get(), &Target::Hit));
    EXPECT_EQ(d.Count(), 1u);
    d.Invoke(2);
    EXPECT_EQ(t->hits, 2);
    d.Remove(engine::Listen(t.get(), &Target::Hit));
    EXPECT_TRUE(d.IsEmpty());
    d.Add(engine::Listen(t.get(), &Target::Hit));
    // Destroys the target while it is still registered; the next Invoke skips the entry and drops
    // it.
    t.reset();
    d.Invoke(1); // must not touch the destroyed target
    EXPECT_TRUE(d.IsEmpty());
}

} // namespace
