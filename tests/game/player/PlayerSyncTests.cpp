/*
 * Plays the server's side of the account, player and career exchanges through a fake transport and
 * checks what the model sends and what it takes over. A test starts the chain, answers the latest
 * request to a path and runs a frame so that the model handles the answer and sends the next
 * request. The order is the account if there is no secret yet, then the player data and its
 * upload, and the career only after that upload is accepted. The clock is fixed, so the version
 * stamped on an upload can be compared exactly.
 */
#include "engine/core/World.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/FakeTransport.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/RequestDomain.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

using namespace Com::Orvane::Core;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using lapmerge::testing::FakeTransport;
using nlohmann::json;

namespace {

constexpr const char* kHost = "http://game.test";

// Splits a form body into names and values without decoding percent signs, so values are compared
// as sent. "a=1&b" gives a with 1 and b with an empty value; a repeated name keeps its last value.
std::map<std::string, std::string> Form(const std::string& body)
{
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    // The end position itself is allowed, so an empty body still runs once and gives a single
    // entry with an empty name.
    while (pos <= body.size())
    {
        auto amp = body.find('&', pos);
        auto pair = body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        auto eq = pair.find('=');
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        if (amp == std::string::npos)
        {
            break;
        }
        pos = amp + 1;
    }
    return out;
}

struct SyncTest : ::testing::Test
{
    engine::World world;
    // Only a view: HttpManager receives the transport itself, so this pointer is good for as long
    // as that transport stays installed.
    FakeTransport* fake = nullptr;
    PlayerInfoModel& model = PlayerInfoModel::Instance();
    // 2030-01-01 00:00:00 UTC in epoch seconds.
    const std::int64_t now = 1893456000;
    SyncTest()
    {
        auto t = std::make_unique<FakeTransport>();
        // The address is taken before the move, since t is empty afterwards.
        fake = t.get();
        HttpManager::SetTransport(std::move(t));
        RequestDomain::SetHost(kHost);
        world.GetClock().SetLocalOffset(0);
        world.GetClock().SetUtc(*engine::Clock::Parse("2030-01-01 00:00:00"));
        // With a secret already set, the chain starts at /player. Without one it would ask
        // /account first, which the last test covers.
        AccountSecret::Set("test-secret");
    }
    // Answers the last request to `path` and runs a frame.
    void Reply(const std::string& path, const json& body)
    {
        auto* s = fake->Last(std::string(kHost) + path);
        // A failed assertion here leaves only this helper and not the test that called it; that is
        // why tests check for the next request themselves before using it.
        ASSERT_NE(s, nullptr) << path;
        fake->Answer(s->id, body.dump());
        // The answer is handled during a frame, so without this step the follow-up request would
        // not have been sent yet.
        world.Step(1.0f / 60.0f);
    }
    void RunChain()
    {
        // The career is started from the callback of the player sync, so anything that stops the
        // first part also stops the second.
        model.SyncPlayerData([this] { model.SyncCareerData(nullptr); });
    }
};

TEST_F(SyncTest, UnknownAccountUploadsTheLocalDataThenTheCareer)
{
    model.SetRoleLevel(3);
    model.SetRoleGold("123456789012345678901234567890");
    RunChain();
    EXPECT_EQ(fake->sent.back().request.url,
              std::string(kHost) + "/player?id_account=" + model.IdAccount() + "&task=1");
    // The server answers 1001 for an account it does not know. That is not treated as a failure:
    // the local data is uploaded.
    Reply("/player", {{"code", 1001}});
    auto* up = fake->Last(std::string(kHost) + "/playerModi");
    ASSERT_NE(up, nullptr);
    auto form = Form(up->request.body);
    EXPECT_EQ(form["time_update"], std::to_string(now));
    // The local version already equals the time stamped on the upload, before the server has
    // accepted it.
    EXPECT_EQ(model.DataVersion(), now);
    EXPECT_EQ(form["level"], "3");
    // Thirty digits have to arrive unchanged, so the coins travel as text and never pass through a
    // number type.
    EXPECT_EQ(form["coin"], "123456789012345678901234567890");
    EXPECT_EQ(fake->Last(std::string(kHost) + "/career"), nullptr)
        << "the career waits for the accepted upload";
    Reply("/playerModi", {{"code", 0}});
    Reply("/career", {{"code", 1001}});
    auto* career = fake->Last(std::string(kHost) + "/careerModi");
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(Form(career->request.body)["time_update"], std::to_string(now));
}

TEST_F(SyncTest, MainDataFieldRules)
{
    // The local side is the same in each case: version 200, level 8 and 5000 coins. A server
    // version of 100 is therefore older and 300 newer.
    struct Case
    {
        const char* name;
        std::int64_t serverVersion;
        json coin;
        int serverLevel;
        std::string expectCoin;
        int expectLevel;
    };
    const Case cases[] = {
        // An older server copy is not taken; the upload then overwrites it.
        {"older server", 100, 10, 20, "5000", 8},
        // A newer copy: coins replaced even when smaller, a lower level kept.
        {"newer, lower level", 300, 10, 5, "10", 8},
        {"newer, higher level", 300, 10, 12, "10", 12},
        // Coins beyond 64 bits arrive as text, every digit kept.
        {"coins as text", 300, "98765432109876543210987654321", 8, "98765432109876543210987654321", 8},
        {"coins of another type skipped", 300, 1.5, 8, "5000", 8},
    };
    for (const auto& c : cases)
    {
        // The upload at the end of each case moves the version to the current time. Without
        // setting it back to 200, the server's 300 would look old in every later case.
        model.SetDataVersion(200);
        model.SetRoleLevel(8);
        model.SetRoleGold("5000");
        // Clearing the list keeps Last from finding the upload of the previous case and passing on
        // it.
        fake->sent.clear();
        RunChain();
        Reply("/player", {{"code", 0},
                          {"result",
                           {{"time_update", c.serverVersion},
                            {"level", c.serverLevel},
                            {"coin", c.coin},
                            {"diamond", 7},
                            {"nickname", "Server name"}}}});
        EXPECT_EQ(model.RoleGold(), c.expectCoin) << c.name;
        EXPECT_EQ(model.RoleLevel(), c.expectLevel) << c.name;
        // An upload follows in every case, even after a newer server copy was taken, and it
        // carries the merged result: coins from the server can go out together with the higher
        // local level.
        auto* up = fake->Last(std::string(kHost) + "/playerModi");
        ASSERT_NE(up, nullptr) << c.name;
        EXPECT_EQ(Form(up->request.body)["coin"], c.expectCoin) << c.name;
        EXPECT_EQ(Form(up->request.body)["time_update"], std::to_string(now)) << c.name;
    }
}

TEST_F(SyncTest, CareerRankIsAlwaysTakenAndIncomeComparesAsBigNumbers)
{
    model.SetCareerDataVersion(500);
    model.SetRoleHistoryGold("100000000000000000000000");
    model.SyncCareerData(nullptr);
    Reply("/career",
          {{"code", 0},
           {"result", {{"time_update", 100}, {"income_total", "999"}, {"badge", 9}, {"rank", 42}}}});
    // The server copy is older, 100 against 500, so its total is left alone, yet the rank is still
    // taken.
    EXPECT_EQ(model.RoleRank(), 42);
    EXPECT_EQ(model.RoleHistoryGold(), "100000000000000000000000");
    EXPECT_EQ(model.CareerDataVersion(), now) << "the upload sets the version";

    // The upload just made set the version to the current time, so it is put back to 500 for the
    // reply's 900 to count as newer.
    model.SetCareerDataVersion(500);
    model.SyncCareerData(nullptr);
    // Newer: a smaller total is not taken (compared as numbers, not as text), a larger one is.
    Reply("/career", {{"code", 0}, {"result", {{"time_update", 900}, {"income_total", "999"}, {"rank", 7}}}});
    // Compared as text, "999" would be greater, because 9 comes after 1.
    EXPECT_EQ(model.RoleHistoryGold(), "100000000000000000000000");
    model.SetCareerDataVersion(500);
    model.SyncCareerData(nullptr);
    Reply("/career",
          {{"code", 0},
           {"result", {{"time_update", 900}, {"income_total", "200000000000000000000000"}, {"badge", 3}}}});
    EXPECT_EQ(model.RoleHistoryGold(), "200000000000000000000000");
    EXPECT_EQ(model.RoleAchievement(), 3);
    // The last reply had no rank, so the 7 from the one before it stays.
    EXPECT_EQ(model.RoleRank(), 7);
}

TEST_F(SyncTest, FailedExchangesChangeNothingAndEndTheChain)
{
    model.SetRoleGold("5000");
    // An empty body, text that is not JSON, an error code other than 1001, and an object without a
    // code. None of them may be read as an unknown account, as that would upload over the server's
    // data.
    const std::vector<std::string> bodies = {"", "not json", R"({"code":2,"msg":"x"})", R"({"result":{}})"};
    for (const auto& b : bodies)
    {
        fake->sent.clear();
        RunChain();
        fake->Answer(fake->sent.back().id, b);
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(fake->Last(std::string(kHost) + "/playerModi"), nullptr) << b;
    }
    // A transfer error, and a server that never answers.
    fake->sent.clear();
    RunChain();
    fake->Answer(fake->sent.back().id, "", "Couldn't connect to server");
    RunChain();
    // Nothing answers the second request while eleven seconds of world time pass; the silence must
    // not lead to an upload either.
    world.Advance(11);
    EXPECT_EQ(fake->Last(std::string(kHost) + "/playerModi"), nullptr);
    EXPECT_EQ(model.RoleGold(), "5000");
    EXPECT_EQ(model.DataVersion(), 0);
}

TEST_F(SyncTest, AnotherDevicesAccountIsContinuedByItsSecret)
{
    // The local version is set as new as possible. Unless taking over the account resets it, the
    // server's version 1000 would count as older and its data would be ignored.
    model.SetDataVersion(now);
    bool taken = false;
    model.ContinueWithSecret("phone-secret", [&](bool ok) { taken = ok; });
    const auto& ask = fake->sent.back().request;
    EXPECT_EQ(ask.url, std::string(kHost) + "/account");
    EXPECT_EQ(ask.headers,
              (std::vector<std::pair<std::string, std::string>>{{"X-Account-Secret", "phone-secret"}}));
    Reply("/account", {{"code", 0}, {"result", {{"id_account", "phone-account-1"}}}});
    EXPECT_TRUE(taken);
    EXPECT_EQ(model.IdAccount(), "phone-account-1");
    // Zero makes any real server version newer, so the first sync takes the other device's
    // progress.
    EXPECT_EQ(model.DataVersion(), 0);
    RunChain();
    EXPECT_EQ(fake->sent.back().request.url,
              std::string(kHost) + "/player?id_account=phone-account-1&task=1");
    Reply("/player", {{"code", 0}, {"result", {{"time_update", 1000}, {"coin", "777"}, {"level", 30}}}});
    EXPECT_EQ(model.RoleGold(), "777");
    EXPECT_EQ(model.RoleLevel(), 30);
    const auto* up = fake->Last(std::string(kHost) + "/playerModi");
    ASSERT_NE(up, nullptr);
    // Later writes carry the secret that was entered, not the test-secret set by the fixture.
    EXPECT_EQ(up->request.headers,
              (std::vector<std::pair<std::string, std::string>>{{"X-Account-Secret", "phone-secret"}}));

    // A secret no account has changes nothing.
    model.ContinueWithSecret("wrong", [&](bool ok) { taken = ok; });
    fake->Answer(fake->sent.back().id, R"({"code":3,"msg":"no account has this secret"})", "HTTP 403");
    world.Step(1.0f / 60.0f);
    // The flag was still true from the first attempt, so false shows that the callback ran and
    // reported the failure.
    EXPECT_FALSE(taken);
    EXPECT_EQ(model.IdAccount(), "phone-account-1");
}

TEST_F(SyncTest, TheFirstContactMakesTheSecretWhichWritesCarryOutsideTheUrl)
{
    struct Case
    {
        const char* name;
        bool chosen;         // the player set the id (else it is the device's own)
        bool taken;          // the server has that id with a secret of its own
        bool syncs;          // a chain follows
        const char* account; // the id synced
    };
    const Case cases[] = {
        {"a fresh device", false, false, true, nullptr},
        {"a device whose id another save holds", false, true, true, "p-fresh"},
        {"an id set by hand that is another device's", true, true, false, "typed-id"},
    };
    for (const auto& c : cases)
    {
        // An empty secret counts as having none. Deleting the stored id as well keeps the account
        // of the previous case from leaking into this one.
        AccountSecret::Set("");
        Com::Orvane::Core::GameDataManager::DeleteKey("IdAccount");
        if (c.chosen)
        {
            ASSERT_EQ(model.SetIdAccount("typed-id"), "");
        }
        // Read before the chain runs, because the chain may replace the id with one from the
        // server.
        std::string own = model.IdAccount();
        fake->sent.clear();
        RunChain();
        ASSERT_EQ(fake->sent.size(), 1u) << c.name;
        EXPECT_EQ(fake->sent[0].request.url, std::string(kHost) + "/account") << c.name;
        EXPECT_EQ(Form(fake->sent[0].request.body)["id_account"], own) << c.name;
        if (!c.taken)
        {
            Reply("/account", {{"code", 0}, {"result", {{"id_account", own}, {"secret", "s-1"}}}});
        }
        else
        {
            // The id belongs to someone else's secret. What follows depends on where the id came
            // from: the device's own is given up for a new account, while one the player typed is
            // kept and the chain stops.
            fake->Answer(fake->sent.back().id, R"({"code":6,"msg":"taken"})", "HTTP 409");
            world.Step(1.0f / 60.0f);
            if (!c.chosen)
            {
                // A new account is asked for, with no id.
                ASSERT_EQ(fake->sent.size(), 2u) << c.name;
                // An empty body leaves the choice of id to the server, which answers with p-fresh.
                EXPECT_EQ(fake->sent[1].request.body, "") << c.name;
                Reply("/account", {{"code", 0}, {"result", {{"id_account", "p-fresh"}, {"secret", "s-1"}}}});
            }
        }
        auto* main = fake->Last(std::string(kHost) + "/player");
        EXPECT_EQ(main != nullptr, c.syncs) << c.name;
        EXPECT_EQ(model.IdAccount(), c.account ? std::string(c.account) : own) << c.name;
        if (!c.syncs)
        {
            // No secret may be stored after the refusal, or later writes would be sent under an id
            // this save does not hold.
            EXPECT_FALSE(AccountSecret::Has()) << c.name;
            continue;
        }
        Reply("/player", {{"code", 1001}});
        auto* up = fake->Last(std::string(kHost) + "/playerModi");
        ASSERT_NE(up, nullptr) << c.name;
        EXPECT_EQ(up->request.headers,
                  (std::vector<std::pair<std::string, std::string>>{{"X-Account-Secret", "s-1"}}));
        // The secret belongs in the header alone, so every request of the chain is searched for it
        // in both address and body.
        for (const auto& s : fake->sent)
        {
            EXPECT_EQ(s.request.url.find("s-1"), std::string::npos) << s.request.url;
            EXPECT_EQ(s.request.body.find("s-1"), std::string::npos) << s.request.body;
        }
    }
}

} // namespace
