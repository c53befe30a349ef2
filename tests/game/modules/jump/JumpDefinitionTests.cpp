#include "game/config/CfgHeroAttributemainMgr.h"
#include "tests/game/board/BoardFixture.h"

#include "game/board/BoardModel.h"
#include "game/modules/jump/JumpDefinition.h"

namespace {

using namespace boardtest;
using Com::Orvane::Scripts::Module::Jump::JumpDefinition;

// The prompt's hooks are the board's only way to it: a purchase it turns into an offer waits for
// the player's answer, and one it leaves alone arrives at once.
TEST(Jump, AnOfferedUpgradeArrivesOnlyOnceAccepted)
{
    BoardGame g;
    BoardGame::Scope s(g);
    ASSERT_TRUE(g.Board().upgradeFor) << "start-up hands the prompt's hooks to the board";
    g.Place(1);
    ASSERT_EQ(g.Parked(), 1);

    auto& rows = DBConfigManager::Instance().cfgHeroAttributemainMgr();
    g.Board().upgradeFor = [&rows](int level) { return rows.GetConfig(level + 1); };
    g.Buy(1, 9u, 0);
    g.Advance(1.0);
    EXPECT_EQ(g.Parked(), 1) << "nothing arrives while the offer is open";
    ASSERT_TRUE(JumpDefinition::Instance().ExecuteAcceptJumpFunc);

    JumpDefinition::Instance().ExecuteAcceptJumpFunc();
    g.Advance(1.0);
    EXPECT_EQ(g.Parked(), 2);
    EXPECT_NE(g.SlotOf(2), 0u) << "the accepted row is the one delivered";

    g.Board().upgradeFor = &JumpDefinition::TriggerUpgrade;
    g.Place(3);
    EXPECT_EQ(g.Parked(), 3) << "a purchase the prompt does not change arrives at once";
}

} // namespace
