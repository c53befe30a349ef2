/*
 * Checks what the console's "state" line reports about alerts and red points. AlertRun builds a
 * game run, brings up the view layers inside its world and then passes lines to the console.
 * Reading "state" empties the list of alerts, so the number and order of those reads are part of
 * the alert test.
 */
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/modules/redpoint/RedPointView.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/LayerManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module;

namespace {

// A run with the view framework up, as start-up leaves it.
struct AlertRun
{
    // The options are built in a lambda called on the spot, since the run takes them in its
    // initialiser.
    lapmerge::GameRun run{[] {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        return o;
    }()};
    lapmerge::Console console{run};

    AlertRun()
    {
        engine::World::Scope scope(run.World());
        LayerManager::EnsureRoots();
        // The instance has to be set before Instance() is used to initialise it.
        BasicViewManager::SetInstance<InsideViewManager>();
        BasicViewManager::Instance()->Init();
        LayerManager::Instance().initLayer();
    }
    nlohmann::json Run(const std::string& line)
    {
        bool isCommand = false;
        return console.RunLine(line, isCommand);
    }
};

TEST(AlertConsole, StateListsTheAlertsShownSinceTheLastState)
{
    AlertRun r;
    EXPECT_EQ(r.Run("state")["alerts"], nlohmann::json::array());
    ASSERT_EQ(r.Run("alert \"The track is full\"")["ok"], true);
    ASSERT_EQ(r.Run("alert \"Shortage of diamonds\" queue")["ok"], true);
    // The queued alert is not listed yet, because it waits for the first one to finish; advancing
    // 2.1 seconds brings it up.
    EXPECT_EQ(r.Run("state")["alerts"], nlohmann::json::parse(R"(["The track is full"])"));
    r.Run("advance 2.1");
    EXPECT_EQ(r.Run("state")["alerts"], nlohmann::json::parse(R"(["Shortage of diamonds"])"));
    // Nothing new was shown since the previous read, so the list is empty again.
    EXPECT_EQ(r.Run("state")["alerts"], nlohmann::json::array());

    for (const char* bad : {"alert", "alert a b", "alert a queue extra"})
    {
        auto answer = r.Run(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_EQ(answer["error"], "usage: alert TEXT [queue] (quote a text with spaces)") << bad;
    }
}

TEST(AlertConsole, StateListsRegisteredBadgesAndWaitingStatesByName)
{
    AlertRun r;
    {
        engine::World::Scope scope(r.run.World());
        auto* button = engine::GameObject::Create("ShopButton");
        engine::ui::RectTransform::Of(button);
        RedPoint::RedPointView::Attach(button);
        // "TaskButton" has no view here, so its state is kept waiting under the name; the list
        // must show it beside the attached "ShopButton", which nobody has activated.
        RedPoint::RedPointDefinition::Instance().SetRedPointActive("TaskButton", true, "New!");
    }
    EXPECT_EQ(r.Run("state")["redPoints"], nlohmann::json::parse(R"([
        {"name": "ShopButton", "active": false, "text": "New!"},
        {"name": "TaskButton", "active": true, "text": "New!"}])"));
}

} // namespace
