// The no-network warning on screen: built only where a game server is set, shown over every window
// after more than a minute without an answer, hidden by the next answer; its button quits.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/modules/network/NetworkPanelView.h"
#include "game/persistence/HttpManager.h"
#include "tests/app/console/ConsoleScript.h"
#include "tests/game/persistence/FakeTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Com::Orvane::Scripts::Module::Network::NetworkPanelView;
using consoletest::Play;

lapmerge::RunOptions Options(const std::string& server)
{
    lapmerge::RunOptions o;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 5;
    o.skipFirstGuide = true;
    o.server = server;
    return o;
}

NetworkPanelView* Panel(lapmerge::GameRun& run)
{
    engine::World::Scope scope(run.World());
    auto* window = run.World().GetScene().FindRoot("MainWindow");
    auto* node = window ? window->FindChild("Tip/NetworkPanel") : nullptr;
    return node ? node->GetComponent<NetworkPanelView>() : nullptr;
}

TEST(NetworkPanelRun, ShownAfterAMinuteWithoutTheServerAndHiddenByItsAnswer)
{
    lapmerge::GameRun run{Options("http://game.test")};
    lapmerge::testing::FakeTransport* fake = nullptr;
    {
        engine::World::Scope scope(run.World());
        auto t = std::make_unique<lapmerge::testing::FakeTransport>();
        fake = t.get();
        // A server that really stays silent: wall time passes as the game plays.
        engine::World* world = &run.World();
        fake->clock = [world] { return world->GetTime().unscaledTime; };
        Com::Orvane::Core::HttpManager::SetTransport(std::move(t));
    }
    Play(run, "advance 1\n");
    NetworkPanelView* panel = Panel(run);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    // Nothing answers: the clock request times out after 10 s, then 60 s without network pass.
    auto a = Play(run, "advance 69\nstate\n");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(a.back()["net"]["noNetworkWarning"]);
    a = Play(run, "advance 3\nstate\n");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(a.back()["net"]["noNetworkWarning"]);

    // The server answers again: the warning goes. Unanswered, the clock is asked again after 5, 10,
    // 20, 40 and 80 s, each request waiting out its 10 s: the next one is answered.
    const lapmerge::testing::FakeTransport::Sent* ask = nullptr;
    for (int step = 0; step < 1300 && !ask; ++step)
    {
        Play(run, "advance 0.1\n");
        const auto* last = fake->Last("http://game.test/time");
        ask = last && !last->aborted ? last : nullptr;
    }
    ASSERT_NE(ask, nullptr) << "the clock was not asked again within two minutes";
    fake->Answer(ask->id, "1700000000");
    Play(run, "advance 1.5\n");
    EXPECT_FALSE(panel->IsShown());

    // Shown again, its button quits the game.
    Play(run, "advance 135\n");
    ASSERT_TRUE(panel->IsShown());
    a = Play(run, "click ui:Tip/NetworkPanel/m_NotReachableRoot/Panel/m_SureBtn\nadvance 0.1\n");
    EXPECT_TRUE(a[0]["ok"]) << a[0].dump();
    EXPECT_TRUE(run.World().IsQuitRequested());
}

TEST(NetworkPanelRun, NoPanelWithoutAServer)
{
    lapmerge::GameRun run{Options("")};
    Play(run, "advance 1\n");
    EXPECT_EQ(Panel(run), nullptr);
}

} // namespace
