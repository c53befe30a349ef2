#include "engine/core/World.h"
#include "game/modules/email/EmailDefinition.h"
#include "game/modules/email/EmailModel.h"
#include "game/modules/redpoint/RedPointDefinition.h"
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
    FakeTransport* fake = nullptr;
    Player::PlayerInfoModel& player = Player::PlayerInfoModel::Instance();
    EmailTest()
    {
        auto t = std::make_unique<FakeTransport>();
        fake = t.get();
        HttpManager::SetTransport(std::move(t));
        RequestDomain::SetHost("http://game.test");
    }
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

TEST_F(EmailTest, TakingAnAttachmentGrantsOnceAndMarksItDoneForThisAccount)
{
    player.SetRoleDimond(10);
    int lists = 0;
    EmailModel::Instance().GetMailDataList([&](const std::vector<Email::EmailInfo>&) { ++lists; });
    Reply({{"code", 0}, {"result", json::array({Mail(7, "{'5':20}"), Mail(8, "")})}});
    ASSERT_EQ(lists, 1);
    ASSERT_EQ(EmailModel::Instance().LastList().size(), 2u);
    EXPECT_TRUE(EmailModel::Instance().LastList()[1].rewardlist.empty());

    ASSERT_TRUE(EmailModel::Instance().TakeRewards(7));
    EXPECT_EQ(player.RoleDimond(), 30);
    EXPECT_FALSE(EmailModel::Instance().TakeRewards(7)) << "a second tap grants nothing";
    EXPECT_EQ(player.RoleDimond(), 30);
    const auto& status = fake->sent.back().request;
    EXPECT_EQ(status.url, "http://game.test/emailStatus");
    EXPECT_EQ(status.body, "id_email=7&status=2&id_account=" + player.IdAccount());
    // The accepted status refreshes the list.
    Reply({{"code", 0}});
    EXPECT_NE(fake->sent.back().request.url.find("/emailSearch"), std::string::npos);
    Reply({{"code", 0}, {"result", json::array({Mail(8, "")})}});
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(EmailModel::Instance().State()["list"].size(), 1u);
}

} // namespace
