// The mail screens played through the console on a loaded game, against a fake game server: the
// list, a mail read, its attachment taken once, and the status each step tells the server.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"
#include "tests/app/console/ConsoleScript.h"
#include "tests/game/persistence/FakeTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using consoletest::Play;
using lapmerge::testing::FakeTransport;
using nlohmann::json;

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(5);
}

json Mail(int id, const char* title, const char* attachment, int status = 0)
{
    return {{"id", id},         {"email_title", title},    {"time_send", 0}, {"email_content", "Have fun"},
            {"status", status}, {"attachment", attachment}};
}

class MailRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string up = PAST_THE_GUIDE;
        // The mail button comes with vehicle level 10.
        for (int level = 2; level <= 10; ++level)
        {
            up += "set RoleUnlockHero " + std::to_string(level) + "\n";
        }
        Play(run, up + "advance 1\n");
        engine::World::Scope scope(run.World());
        auto t = std::make_unique<FakeTransport>();
        fake = t.get();
        Com::Orvane::Core::HttpManager::SetTransport(std::move(t));
        Com::Orvane::Core::RequestDomain::SetHost("http://game.test");
    }
    // Answers the last request to `path` and lets the answer arrive.
    void Reply(const std::string& path, const json& body)
    {
        const auto* s = fake->Last("http://game.test" + path);
        ASSERT_NE(s, nullptr) << path;
        fake->Answer(s->id, body.dump());
        Play(run, "advance 0.1\n");
    }
    std::string LastStatus() const
    {
        const auto* s = fake->Last("http://game.test/emailStatus");
        return s ? s->request.body : "";
    }
    json Inspect(const std::string& view) { return Play(run, "inspect view:" + view + "\n").at(0); }
    json State() { return Play(run, "state\n").at(0); }

    lapmerge::GameRun run{Options()};
    FakeTransport* fake = nullptr;
};

TEST_F(MailRun, ListReadTakeAndDone)
{
    Play(run, "set HasNewEmail 1\nset RoleDimond 0\nset RoleGold 0\nclick main:EmailButton\nadvance 0.2\n");
    ASSERT_NE(fake->Last("http://game.test/emailSearch"), nullptr);
    EXPECT_NE(fake->Last("http://game.test/emailSearch")->request.url.find("&filter=2"), std::string::npos);
    Reply("/emailSearch",
          {{"code", 0},
           {"result", json::array({Mail(7, "Race day", "{'6':500,'5':20}"), Mail(8, "Welcome", "", 1)})}});
    auto list = Inspect("EmailView");
    ASSERT_TRUE(list["ok"]) << list.dump();
    EXPECT_EQ(list["fields"]["emailScrollView"]["rows"].size(), 2u) << list.dump();
    EXPECT_FALSE(list["fields"]["noEmailNotice"]["active"]);

    // Reading the mail tells the server; its two rewards wait behind the button.
    Play(run, "click view:EmailView/emailScrollView/0\nadvance 0.2\n");
    auto mail = Inspect("EmailContentView");
    ASSERT_TRUE(mail["ok"]) << mail.dump();
    const auto& f = mail["fields"];
    EXPECT_EQ(f["titleText"]["text"], "Race day");
    EXPECT_EQ(f["timeText"]["text"], "1970-01-01 00:00:00");
    EXPECT_EQ(f["contentText"]["text"], "Have fun");
    EXPECT_TRUE(f["rewardArea"]["active"]);
    EXPECT_TRUE(f["rewardButton"]["interactable"]);
    EXPECT_EQ(f["rewardScrollView"]["rows"].size(), 2u) << f.dump();
    EXPECT_NE(LastStatus().find("id_email=7&status=1"), std::string::npos) << LastStatus();

    // Taking the attachment claims it and closes the popup; the server's answer grants both rewards once.
    auto a = Play(run, "click view:EmailContentView/rewardButton\nadvance 0.2\nstate\n");
    EXPECT_EQ(a.back()["player"]["RoleDimond"], 0);
    const auto* claim = fake->Last("http://game.test/emailClaim");
    ASSERT_NE(claim, nullptr);
    EXPECT_NE(claim->request.body.find("id_email=7"), std::string::npos) << claim->request.body;
    EXPECT_FALSE(Inspect("EmailContentView")["ok"]) << "the popup closed";
    Reply("/emailClaim", {{"code", 0}, {"result", {{"id", 7}, {"attachment", "{'6':500,'5':20}"}}}});
    a = Play(run, "state\n");
    EXPECT_EQ(a.back()["player"]["RoleDimond"], 20);
    EXPECT_EQ(a.back()["player"]["RoleGold"], "500");
    // The granted claim brings the list again: only the welcome mail is left.
    Reply("/emailSearch", {{"code", 0}, {"result", json::array({Mail(8, "Welcome", "", 1)})}});
    list = Inspect("EmailView");
    ASSERT_EQ(list["fields"]["emailScrollView"]["rows"].size(), 1u) << list.dump();

    // A mail without an attachment shows no reward area and is done once closed.
    Play(run, "click view:EmailView/emailScrollView/0\nadvance 0.2\n");
    mail = Inspect("EmailContentView");
    EXPECT_FALSE(mail["fields"]["rewardArea"]["active"]);
    Play(run, "click view:EmailContentView/closeButton\nadvance 0.2\n");
    EXPECT_NE(LastStatus().find("id_email=8&status=2"), std::string::npos) << LastStatus();
    Reply("/emailStatus", {{"code", 0}});
    Reply("/emailSearch", {{"code", 0}, {"result", json::array()}});
    list = Inspect("EmailView");
    EXPECT_TRUE(list["fields"]["noEmailNotice"]["active"]);
    EXPECT_EQ(State()["mail"]["HasNewEmail"], false);
}

TEST_F(MailRun, AnAttachmentLeftBehindKeepsTheMailReadAndAFailedListShowsNothingNew)
{
    Play(run, "set HasNewEmail 1\nclick main:EmailButton\nadvance 0.2\n");
    Reply("/emailSearch", {{"code", 0}, {"result", json::array({Mail(3, "Gift", "{'5':5}")})}});
    Play(run, "click view:EmailView/emailScrollView/0\nadvance 0.2\n"
              "click view:EmailContentView/closeButton\nadvance 0.2\n");
    EXPECT_NE(LastStatus().find("id_email=3&status=1"), std::string::npos) << LastStatus();
    Reply("/emailStatus", {{"code", 0}});
    // The list asked again after the status answers 1001: the flag goes, the rows stay.
    Reply("/emailSearch", {{"code", 1001}});
    auto list = Inspect("EmailView");
    EXPECT_EQ(list["fields"]["emailScrollView"]["rows"].size(), 1u);
    EXPECT_EQ(State()["mail"]["HasNewEmail"], false);
}

} // namespace
