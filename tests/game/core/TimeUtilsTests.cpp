/*
 * Checks the time, timer, countdown, JSON and logging helpers against exact expected values. Tests
 * that depend on time build their own engine::World and move it by hand with Step, Advance or the
 * clock's setters, so no test waits for real time. At turns readable text into the DateTime values
 * used as inputs. The timer and countdown tests first set up their timer or routine host, then
 * advance the world and count the callbacks that ran.
 */
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/DataUtils.h"
#include "game/core/DownTimeTools.h"
#include "game/core/ETimer.h"
#include "game/core/OVDebug.h"
#include "game/core/RoutineManager.h"
#include "game/core/TimeUtils.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Core::Utils;

namespace {

engine::DateTime At(const char* text)
{
    // The optional is dereferenced unchecked, so the text must parse; "garbage" below shows that
    // bad text yields an empty one.
    return *TimeUtils::DateTimeStr2DateTime(text);
}

TEST(TimeUtils, RemainTimeAndFormats)
{
    struct Case
    {
        int64_t sec;
        bool allowZero;
        std::optional<std::string> expect;
    };
    // The hour field appears only from 3600 seconds and does not wrap into days: 90061 is 25 h, 1
    // min and 1 s. allowZero matters for a negative remainder, which reads "00:00" with it and
    // gives no value without it.
    const Case cases[] = {{3661, true, "01:01:01"}, {59, true, "00:59"}, {3600, false, "01:00:00"},
                          {0, false, "00:00"},      {-1, true, "00:00"}, {-1, false, std::nullopt},
                          {90061, true, "25:01:01"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(TimeUtils::GetRemainTime(c.sec, c.allowZero), c.expect) << c.sec;
    }
    // Passing false drops the hours instead of folding them into minutes: 3725 s is 1 h 2 min 5 s
    // and shows "02:05".
    EXPECT_EQ(TimeUtils::FormatBy_HHMMSS(3725, false), "02:05");
    EXPECT_EQ(TimeUtils::FormatBy_HHMMSS(3725), "01:02:05");
    EXPECT_EQ(TimeUtils::FormatBy_HHMMSS(-5), "00:00:00");
    EXPECT_EQ(TimeUtils::GetRemainTime("2024-01-01 10:01:30", true, At("2024-01-01 10:00:00")), "01:30");
    EXPECT_EQ(TimeUtils::DateTime2DateTimeStr(At("2024-03-05 07:04:09")), "2024-03-05 07:04:09");
    EXPECT_EQ(TimeUtils::DateTime2DateStr(At("2024-03-05 07:04:09")), "2024-03-05");
    EXPECT_FALSE(TimeUtils::DateTimeStr2DateTime("garbage").has_value());
}

TEST(TimeUtils, DayChangeOnTheWallClock)
{
    struct Case
    {
        const char* saved;
        const char* now;
        bool newDay;
    };
    // The third case changes the calendar date but stops one second short of 16:00, so it is still
    // the same game day.
    const Case cases[] = {
        {"2024-05-10 15:00:00", "2024-05-10 17:00:00", true}, // crosses 16:00, the day boundary
        {"2024-05-10 17:00:00", "2024-05-10 23:00:00", false},
        {"2024-05-10 17:00:00", "2024-05-11 15:59:59", false},
        {"2024-05-10 17:00:00", "2024-05-11 16:00:01", true},
        {"2024-05-13 17:00:00", "2024-05-10 17:00:00", true}, // saved more than a day in the future
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(TimeUtils::CheckDataTime(At(c.saved), At(c.now)), c.newDay) << c.saved << " -> " << c.now;
    }
}

TEST(TimeUtils, TimestampsFollowTheDeviceClock)
{
    engine::World world;
    world.GetClock().SetLocalOffset(8 * 3600);
    world.GetClock().SetLocal(At("1970-01-01 08:00:01").ticks);
    // Local 08:00:01 less the offset of 8 hours is one second after the epoch, given in
    // milliseconds. The overload on the next line returns seconds and applies no offset.
    EXPECT_EQ(TimeUtils::GetTimeStamp(), 1000);
    EXPECT_EQ(TimeUtils::GetTimeStamp(At("1970-01-01 00:00:10")), 10);
    EXPECT_EQ(TimeUtils::DateTime2DateTimeStr(TimeUtils::ConvertIntDatetime(0)), "1970-01-01 08:00:00");
    EXPECT_EQ(TimeUtils::DateTime2DateTimeStr(*TimeUtils::GetDateTimeByHHMM("13:45")), "1970-01-01 13:45:00");
    int key = 0;
    world.GetClock().Advance(100);
    EXPECT_TRUE(TimeUtils::CheckFreq(&key, 50));
    EXPECT_FALSE(TimeUtils::CheckFreq(&key, 50));
    // The interval is in milliseconds: 51 ms after the accepted call, the 50 ms limit has passed.
    world.GetClock().Advance(0.051);
    EXPECT_TRUE(TimeUtils::CheckFreq(&key, 50));
}

TEST(ETimer, PoolGrowsBeyondTenAndPutDoesNotDuplicate)
{
    engine::World world;
    auto& timer = ETimer::Instance();
    EXPECT_EQ(timer.PoolSize(), 10u);
    std::vector<ETimerStatus*> taken;
    // Ten calls empty the pool, and the eleventh has to create a slot.
    for (int i = 0; i < 11; ++i)
    {
        taken.push_back(ETimer::Get());
    }
    EXPECT_EQ(timer.SlotCount(), 11u);
    ETimer::Put(taken[0]);
    // The second Put of the same slot must be ignored; a duplicate in the pool could be handed to
    // two callers at once.
    ETimer::Put(taken[0]);
    EXPECT_EQ(timer.PoolSize(), 1u);
    EXPECT_EQ(&ETimer::Instance(), &timer);
    EXPECT_NE(engine::GameObject::Find("ETimer"), nullptr);
}

TEST(ETimer, OneShotReturnsItsSlotAndRepeatingTicksEverySecond)
{
    engine::World world;
    int once = 0, ticks = 0;
    ETimer::Instance();
    ETimer::Invoke([&] { ++once; }, 0.5f);
    EXPECT_EQ(ETimer::Instance().PoolSize(), 9u);
    // With no delay the first tick comes in the first frame, and three more follow in the next
    // three seconds, hence 4. This timer keeps its slot, so the pool is at 8 until the one-shot
    // fires.
    ETimer::InvokeRepeating([&] { ++ticks; }, 0.0f, 1.0f);
    world.Step(1.0f / 60);
    EXPECT_EQ(ticks, 1);
    world.Advance(3.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ETimer::Instance().PoolSize(), 9u) << "the one-shot slot came back, the repeating one is held";
    auto* slot = ETimer::Invoke([&] { ++once; }, 1.0f);
    slot->Cancel(true);
    world.Advance(2.0);
    EXPECT_EQ(once, 1);
}

TEST(DownTimeTools, CountsDownOncePerSecondThenCompletes)
{
    engine::World world;
    auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    // The routine host is set before DownTime starts the countdown.
    RoutineManager::Init(host);
    auto* tools = engine::GameObject::Create("dt")->AddComponent<DownTimeTools>();
    std::vector<int64_t> remaining;
    int64_t completedWith = -1;
    world.GetClock().SetFollowsGameTime(true);
    world.GetClock().SetLocal(At("2024-01-01 00:00:00").ticks);
    // The total is in milliseconds: 3000 finishes within the five seconds advanced below.
    tools->DownTime(
        3000, [&](int64_t, int64_t left) { remaining.push_back(left); },
        [&](int64_t total, int64_t) { completedWith = total; }, 0.5f);
    world.Advance(5.0);
    ASSERT_GE(remaining.size(), 3u);
    EXPECT_EQ(remaining[0], 3000);
    EXPECT_EQ(completedWith, 3000);
    EXPECT_FALSE(tools->IsRunning());
}

struct Sample
{
    int64_t big = 0;
    float f = 0;
    std::string s;
};
// Keys missing from the JSON keep Sample's defaults, while a value of the wrong type throws inside
// the library; ToObject reports that as an empty optional.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, big, f, s)

TEST(DataUtils, NumberConversionsAndBadInput)
{
    auto sample = DataUtils::ToObject<Sample>(R"({"big": 5, "f": 0.25, "s": "x"})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->big, 5);
    EXPECT_FLOAT_EQ(sample->f, 0.25f);
    Sample tenth;
    tenth.f = 0.1f;
    EXPECT_NE(DataUtils::ToJson(tenth).find("0.10000000149011612"), std::string::npos)
        << "floats are written as doubles";
    EXPECT_FALSE(DataUtils::ToObject<Sample>("{oops").has_value());
    EXPECT_FALSE(DataUtils::ToObject<Sample>(R"({"big": "text"})").has_value());
    auto list = DataUtils::ToList<int>(DataUtils::ToJsonData("[1,2,3]"));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // A null JSON value gives no list at all, which differs from an empty list.
    EXPECT_FALSE(DataUtils::ToList<int>(nlohmann::json()).has_value());
    EXPECT_TRUE(StringUtils::IsEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(StringUtils::IsEmpty(std::string("a")));
}

TEST(OVDebug, SilentWhileClosedAndIndexedFormats)
{
    engine::LogCapture capture;
    ASSERT_TRUE(OVDebug::IsCloseDebug());
    OVDebug::ErrorFormat("{0} {1} {9}", 1, "two");
    OVDebug::Log("hidden");
    EXPECT_TRUE(capture.Lines().empty());
    OVDebug::SetCloseDebug(false);
    // D2 pads 7 to "07", F2 rounds to two decimals, doubled braces become single ones, and an
    // index without an argument stays as written.
    OVDebug::WarningFormat("{0:D2}:{1:F2} {{x}} {5}", 7, 3.14159);
    // Closed again before the assertions, because a failing ASSERT leaves the test early and would
    // keep logging open for later tests.
    OVDebug::SetCloseDebug(true);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "07:3.14 {x} {5}");
}

} // namespace
