// A server that is down when the game starts: its clock is asked again after a few seconds, then
// twice as long each time up to the usual two minutes, and the regular rhythm resumes once it answers.
#include "engine/core/World.h"
#include "game/persistence/DataSyncManager.h"
#include "game/persistence/FakeTransport.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/RequestDomain.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;
using lapmerge::testing::FakeTransport;

namespace {

TEST(ClockRetry, BacksOffFromFiveSecondsToTwoMinutesWhileTheServerIsDown)
{
    engine::World world;
    auto t = std::make_unique<FakeTransport>();
    FakeTransport* fake = t.get();
    HttpManager::SetTransport(std::move(t));
    RequestDomain::SetHost("http://game.test");
    DataSyncManager::Instance().Init();
    std::vector<int> asked;
    bool serverUp = false;
    // Steps of a tenth of a second: at most one tick of the once-a-second loop in each.
    for (int step = 0; step < 5200; ++step)
    {
        world.Advance(0.1);
        int second = step / 10;
        for (auto& s : fake->sent)
        {
            if (s.request.url == "http://game.test/time" && !s.aborted)
            {
                // The second of the tick that asked: each tick counts one on.
                asked.push_back(DataSyncManager::Instance().CurrSec() - 1);
                if (serverUp)
                {
                    fake->Answer(s.id, "1700000000");
                }
                else
                {
                    fake->Answer(s.id, "", "Couldn't connect to server");
                }
                s.aborted = true;
            }
        }
        // The server comes back after about five minutes.
        serverUp = second >= 300;
    }
    // Asked at the start, then after 5, 10, 20, 40, 80 and 120 s; answered at the last, after which
    // the clock is asked every 120 s as always.
    ASSERT_GE(asked.size(), 8u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < asked.size(); ++i)
    {
        gaps.push_back(asked[i] - asked[i - 1]);
    }
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 6), (std::vector<int>{5, 10, 20, 40, 80, 120}));
    EXPECT_TRUE(NetTime::IsNetTime());
    for (std::size_t i = 7; i < gaps.size(); ++i)
    {
        EXPECT_LE(gaps[i], 120) << i;
    }
}

} // namespace
