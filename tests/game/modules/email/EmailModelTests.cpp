/*
 * Checks how mail attachments are parsed, how polling drives the new-mail flag and red dot, and
 * how a claim turns into rewards. The fixture replaces the network with a FakeTransport, so a test
 * triggers a request, inspects what was sent and then supplies the server's answer through Reply.
 * Rewards follow the answer to the claim and not the listed mail, and the claim test carries one
 * player balance through several answers to show when it may change.
 */
#include "engine/core/World.h"
#include "game/modules/email/EmailDefinition.h"
#include "game/modules/email/EmailModel.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/FakeTransport.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Com::Orvane::Scripts::Module;
using Com::Orvane::Core::HttpManager;
using Com::Orvane::Core::RequestDomain;
using Email::EmailModel;
using lapmerge::testing::FakeTransport;
using nlohmann::json;
using Reward::RewardType;

namespace {

TEST(EmailAttachment, PairsInOrderAndUnknownKindsSkipped)
{
    struct Case
    {
        std::string attachment;
        std::vector<std::pair<RewardType, int>> rewards;
    };
    // The parser picks out quoted numeric kinds, each followed by a colon and an amount, and
    // ignores the text around them, line breaks included. Names such as 'Coins', unknown kinds and
    // amounts too large for an int are skipped without losing the valid pairs beside them.
    const Case cases[] = {
        {"{'6':500,'5':20}", {{RewardType::Coins, 500}, {RewardType::Diamonds, 20}}},
        {"{'9':1,'6':5}", {{RewardType::Coins, 5}}},
        {"", {}},
        {"{'Coins':5,'8':1,'0':3}", {}},
        {"{\n'1'\n:\n30\n}", {{RewardType::GainTime, 30}}},
        {"{'5':99999999999}", {}},
        {"gift '7':3 and '3':2", {{RewardType::Currency, 3}, {RewardType::SpeedUp, 2}}},
    };
    for (const auto& c : cases)
    {
        auto items = EmailModel::ResolveRewardItems(c.attachment);
        std::vector<std::pair<RewardType, int>> got;
        for (const auto& i : items)
        {
            got.emplace_back(i.rewardType, i.num);
        }
        EXPECT_EQ(got, c.rewards) << c.attachment;
    }
}

struct EmailTest : ::testing::Test
{
    engine::World world;
    // A plain pointer to the transport that HttpManager owns after the move below; it must not be
    // deleted here.
    FakeTransport* fake = nullptr;
    Player::PlayerInfoModel& player = Player::PlayerInfoModel::Instance();
    EmailTest()
    {
        auto t = std::make_unique<FakeTransport>();
        fake = t.get();
        // Installed before any request is made, so nothing reaches a real server.
        HttpManager::SetTransport(std::move(t));
        RequestDomain::SetHost("http://game.test");
    }
    // Answers the request sent last, then runs one frame so that the answer is handled. Call it
    // right after the action that sent the request, since a newer request would receive the answer
    // instead.
    void Reply(const json& body)
    {
        fake->Answer(fake->sent.back().id, body.dump());
        world.Step(1.0f / 60.0f);
    }
    static json Mail(int id, const char* attachment, int status = 0)
    {
        return {{"id", id},         {"email_title", "Gift"},   {"time_send", 0}, {"email_content", "x"},
                {"status", status}, {"attachment", attachment}};
    }
};

TEST_F(EmailTest, PollingFollowsTheServer)
{
    auto& redPoints = RedPoint::RedPointDefinition::Instance();
    Email::EmailDefinition::Instance().PollingMail();
    EXPECT_EQ(fake->sent.back().request.url,
              "http://game.test/emailSearch?id_account=" + player.IdAccount() + "&filter=3");
    Reply({{"code", 0}, {"result", json::array({Mail(1, "{'6':500}")})}});
    EXPECT_TRUE(player.HasNewEmail());
    EXPECT_TRUE(redPoints.ActiveState().at("EmailButton").activeState);
    EXPECT_EQ(redPoints.ActiveState().at("EmailButton").desc, "New!");

    // An unknown account, a result that is no list, and a server that never answers all clear it.
    const json failures[] = {{{"code", 1001}}, {{"code", 0}, {"result", {{"id", 1}}}}};
    for (const auto& f : failures)
    {
        // Set to true before each failure, so that false afterwards can only come from the answer.
        player.SetHasNewEmail(true);
        Email::EmailDefinition::Instance().PollingMail();
        Reply(f);
        EXPECT_FALSE(player.HasNewEmail()) << f.dump();
    }
    player.SetHasNewEmail(true);
    Email::EmailDefinition::Instance().PollingMail();
    // Ten seconds of wall time with no answer.
    fake->wallSeconds += 10.1;
    world.Advance(0.1);
    EXPECT_FALSE(player.HasNewEmail());
}

TEST_F(EmailTest, AnAttachmentIsGrantedAsTheServersClaimAnswersOncePerMail)
{
    // Set before the claim, which carries the secret in a header.
    Com::Orvane::Core::AccountSecret::Set("mail-secret");
    player.SetRoleDiamond(10);
    int lists = 0;
    // The callback stays registered: the refresh after the claim raises lists to 2 without another
    // call from here.
    EmailModel::Instance().GetMailDataList([&](const std::vector<Email::EmailInfo>&) { ++lists; });
    Reply({{"code", 0}, {"result", json::array({Mail(7, "{'5':20}"), Mail(8, ""), Mail(9, "{'5':1}")})}});
    ASSERT_EQ(lists, 1);
    ASSERT_EQ(EmailModel::Instance().LastList().size(), 3u);
    // A mail without an attachment stays in the list with no rewards.
    EXPECT_TRUE(EmailModel::Instance().LastList()[1].rewardlist.empty());

    ASSERT_TRUE(EmailModel::Instance().TakeRewards(7));
    EXPECT_FALSE(EmailModel::Instance().TakeRewards(7)) << "a second tap claims nothing";
    const auto& claim = fake->sent.back().request;
    EXPECT_EQ(claim.url, "http://game.test/emailClaim");
    EXPECT_EQ(claim.body, "id_email=7&id_account=" + player.IdAccount());
    EXPECT_EQ(claim.headers,
              (std::vector<std::pair<std::string, std::string>>{{"X-Account-Secret", "mail-secret"}}));
    // Nothing is granted before the server decides, and then what its answer says, not the list.
    EXPECT_EQ(player.RoleDiamond(), 10);
    // The answer says 25 where the list said 20, so the balance goes from 10 to 35 and not to 30.
    Reply({{"code", 0}, {"result", {{"id", 7}, {"attachment", "{'5':25}"}}}});
    EXPECT_EQ(player.RoleDiamond(), 35);
    // The granted claim refreshes the list.
    EXPECT_NE(fake->sent.back().request.url.find("/emailSearch"), std::string::npos);
    Reply({{"code", 0}, {"result", json::array({Mail(7, "{'5':20}"), Mail(8, ""), Mail(9, "{'5':1}")})}});
    EXPECT_EQ(lists, 2);

    // The same mail answered as granted again (a replayed answer, a confused server) grants nothing.
    ASSERT_TRUE(EmailModel::Instance().TakeRewards(7));
    Reply({{"code", 0}, {"result", {{"id", 7}, {"attachment", "{'5':25}"}}}});
    EXPECT_EQ(player.RoleDiamond(), 35);
    Reply({{"code", 0}, {"result", json::array({Mail(9, "{'5':1}")})}});

    // Taken already on another device: nothing is granted here.
    ASSERT_TRUE(EmailModel::Instance().TakeRewards(9));
    // A non-zero code grants nothing, even though the list promised one diamond for mail 9.
    Reply({{"code", 8}, {"msg", "already taken"}, {"result", {{"id", 9}}}});
    EXPECT_EQ(player.RoleDiamond(), 35);
    // The refused claim refreshes the list as well, and the empty answer replaces the mails held
    // until now.
    Reply({{"code", 0}, {"result", json::array()}});
    EXPECT_EQ(EmailModel::Instance().State()["list"].size(), 0u);
}

} // namespace
