/*
 * Exercises request encoding, callbacks, the server clock, the host setting and the network
 * warning against a transport that only records what is sent. The fixture gives each test its own
 * world, FakeTransport and host. A test starts requests, queues replies with Answer, then advances
 * the world, and the callbacks have run by the time that returns. Two clocks are in play: Advance
 * moves game time, while request time-outs follow wallSeconds, which moves only when a test adds
 * to it.
 */
#include "engine/core/World.h"
#include "game/persistence/FakeTransport.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;
using lapmerge::testing::FakeTransport;

namespace {

struct HttpTest : ::testing::Test
{
    engine::World world;
    FakeTransport* fake = nullptr;
    HttpTest()
    {
        // The raw pointer is taken before the move, because ownership passes to HttpManager and
        // the unique_ptr is null afterwards.
        auto t = std::make_unique<FakeTransport>();
        fake = t.get();
        HttpManager::SetTransport(std::move(t));
        // The slash at the end must not show up twice: the URLs expected below have a single one
        // before "player" and "time".
        RequestDomain::SetHost("http://game.test/api/");
    }
};

TEST_F(HttpTest, RequestsAreEncodedInOrder)
{
    struct Case
    {
        const char* type;
        HttpFields fields;
        std::string url;
        std::string body;
    };
    // Without fields a GET gets no question mark, and a POST keeps its URL bare and carries the
    // fields in the body. A space becomes %20 in both places, not a plus sign, and é becomes its
    // two UTF-8 bytes, %C3%A9.
    const Case cases[] = {
        {"GET", {{"id_account", "A"}, {"task", "1"}}, "http://game.test/api/player?id_account=A&task=1", ""},
        {"GET", {}, "http://game.test/api/player", ""},
        {"GET",
         {{"id_account", "a b&c=d/é"}},
         "http://game.test/api/player?id_account=a%20b%26c%3Dd%2F%C3%A9",
         ""},
        {"POST",
         {{"nickname", "Ann & Bo"}, {"task", "{\"state\":{}}"}},
         "http://game.test/api/player",
         "nickname=Ann%20%26%20Bo&task=%7B%22state%22%3A%7B%7D%7D"},
    };
    for (const auto& c : cases)
    {
        if (std::string(c.type) == "GET")
        {
            HttpManager::HttpGet(RequestDomain::Player(), c.fields, "", nullptr, 10.0f);
        }
        else
        {
            HttpManager::HttpPost(RequestDomain::Player(), c.fields, "", nullptr, 10.0f);
        }
        // The request reaches the transport during the call itself, so the newest record is this
        // case's. The reference lasts only until the next request grows the vector.
        const auto& r = fake->sent.back().request;
        EXPECT_EQ(r.method, c.type);
        EXPECT_EQ(r.url, c.url);
        EXPECT_EQ(r.body, c.body);
        if (std::string(c.type) == "POST")
        {
            EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
        }
    }
}

TEST_F(HttpTest, EachRequestReportsExactlyOnce)
{
    int answered = 0, timedOut = 0;
    std::string body;
    // A null info is how a time-out is reported; an answer comes with its text.
    auto count = [&](const HttpInfo* info) {
        if (info)
        {
            ++answered;
            body = info->text;
        }
        else
        {
            ++timedOut;
        }
    };
    HttpManager::HttpGet(RequestDomain::NetTime(), {}, "", count, 10.0f);
    HttpManager::HttpGet(RequestDomain::NetTime(), {}, "", count, 10.0f);
    auto first = fake->sent[0].id, silent = fake->sent[1].id;
    fake->Answer(first, "42");
    world.Advance(0.1);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(body, "42");
    // A server that never answers: nothing before 10 s of wall time, however much game time is played
    // (the console's advance plays minutes in a moment), one empty callback after.
    world.Advance(30.0);
    // Wall time goes from 0 to 9.8 s, just short of the 10 s limit given to HttpGet; the further
    // 0.2 s below reaches it.
    fake->wallSeconds += 9.8;
    world.Advance(0.1);
    EXPECT_EQ(timedOut, 0) << "timed out on game time";
    fake->wallSeconds += 0.2;
    world.Advance(0.1);
    EXPECT_EQ(timedOut, 1);
    EXPECT_TRUE(fake->sent[1].aborted);
    // An answer arriving after the time-out is dropped, and the first is not reported again.
    fake->Answer(silent, "late");
    fake->Answer(first, "again");
    world.Advance(1.0);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(HttpManager::GetStats().inFlight, 0);
}

TEST_F(HttpTest, ServerClock)
{
    // The device clock is set years ahead of the server's answer, so a result taken from the
    // device could not pass for server time.
    world.GetClock().SetUtc(*engine::Clock::Parse("2030-01-01 00:00:00"));
    NetTime::SyncNetTime();
    fake->Answer(fake->Last("http://game.test/api/time")->id, "not a number");
    world.Advance(0.1);
    EXPECT_FALSE(NetTime::IsNetTime());

    NetTime::SyncNetTime();
    // Last searches from the newest request back, so this answers the second sync and not the one
    // already refused.
    fake->Answer(fake->Last("http://game.test/api/time")->id, "1700000000");
    world.Advance(0.1);
    ASSERT_TRUE(NetTime::IsNetTime());
    EXPECT_EQ(engine::Clock::Format(NetTime::UtcNow().ticks), "2023-11-14 22:13:20");
    // Server time runs on with the game clock without another request: 22:13:20 plus 90 s is
    // 22:14:50.
    world.GetClock().Advance(90);
    EXPECT_EQ(engine::Clock::Format(NetTime::UtcNow().ticks), "2023-11-14 22:14:50");
}

TEST_F(HttpTest, NoServerMeansNoRequestsAtAll)
{
    RequestDomain::SetHost("");
    EXPECT_FALSE(RequestDomain::HasHost());
    NetTime::SyncNetTime();
    NetworkPanel::Instance().Start();
    // Two minutes is well past the 61 s after which the warning would appear, so its absence is
    // not a matter of waiting too little.
    world.Advance(120);
    EXPECT_TRUE(fake->sent.empty());
    EXPECT_FALSE(NetworkPanel::Instance().IsWarningShown());
}

TEST_F(HttpTest, ServerSettingIsAnHttpUrl)
{
    struct Case
    {
        const char* url;
        const char* host;
    };
    // Port and path are kept and a slash at the end is dropped. Another scheme, a query or a
    // missing scheme leaves the host empty.
    const Case cases[] = {{"http://a.test:8080/", "http://a.test:8080"},
                          {"https://a.test/game", "https://a.test/game"},
                          {"ftp://a.test", ""},
                          {"http://a.test/x?y=1", ""},
                          {"a.test", ""}};
    for (const auto& c : cases)
    {
        RequestDomain::SetHost(c.url);
        EXPECT_EQ(RequestDomain::Host(), c.host) << c.url;
    }
}

TEST_F(HttpTest, WarningAfter61SecondsWithoutTheServer)
{
    NetworkPanel::Instance().Start();
    // Every exchange fails with a transfer error.
    auto failEverything = [&] {
        for (const auto& s : fake->sent)
        {
            fake->Answer(s.id, "", "Couldn't connect to server");
        }
        // Cleared so that a later call does not fail the same requests again. Answer only fills
        // the reply queue, so the loop above does not change the list it walks.
        fake->sent.clear();
    };
    HttpManager::HttpGet(RequestDomain::NetTime(), {}, "", nullptr, 10.0f);
    failEverything();
    // 60.5 s is still under the limit; one more second makes 61.5 and passes it.
    world.Advance(60.5);
    EXPECT_FALSE(NetworkPanel::Instance().IsWarningShown());
    world.Advance(1.0);
    EXPECT_TRUE(NetworkPanel::Instance().IsWarningShown());
    HttpManager::HttpGet(RequestDomain::NetTime(), {}, "", nullptr, 10.0f);
    fake->Answer(fake->sent.back().id, "1700000000");
    // A single successful exchange is enough to take the warning down, here within 1.1 s.
    world.Advance(1.1);
    EXPECT_FALSE(NetworkPanel::Instance().IsWarningShown());
}

} // namespace
