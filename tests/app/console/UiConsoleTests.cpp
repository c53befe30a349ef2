/*
 * Drives the console's state, click, type, scroll and inspect commands against a sample view
 * opened on the Menu layer of a running game. The fixture starts the run, opens the view by an
 * event and ties its close button to a counter and a close event. The tests then send command
 * lines and compare the JSON answers, looking into the scene only where an answer does not show
 * the effect. A click is handled by the next frame, so a test advances the run before it looks for
 * the result.
 */
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewEvent.h"
#include "tests/game/ui/UiTestViews.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace Com::Orvane::Core;
using Com::Orvane::Scripts::Module::Sample::SampleView;

namespace {

// A run with the view framework up and the sample view open on the Menu layer, its close button
// closing it as a view's own close button does.
struct UiRun
{
    lapmerge::GameRun run{[] {
        lapmerge::RunOptions o;
        o.skipFirstGuide = true;
        return o;
    }()};
    // Holds a reference to run and therefore has to be declared after it.
    lapmerge::Console console{run};
    int clicks = 0;

    UiRun()
    {
        // Start-up makes the view manager and the layers; loading ends on the main page.
        run.Advance(2);
        // The event bus and the view manager are reached through statics, so the run's world is
        // put in scope before the view is opened and looked up.
        engine::World::Scope scope(run.World());
        EventBus::GetDispatcher().DispatchEvent(
            ViewEvent(ViewEvent::OPEN, ViewType::Of<SampleView>(), LayerEnum::Menu));
        auto* view = static_cast<SampleView*>(BasicViewManager::Instance()->FindView(SampleView::FullName));
        // The handler keeps a pointer to this object, so a UiRun must stay where it was built; the
        // tests hold it as a local variable and do not copy it.
        view->closeButton->SetOnClickFunc([this] {
            ++clicks;
            EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType::Of<SampleView>()));
        });
    }
    // Hands back the answer unchecked, because several tests expect a refusal and compare its
    // error text.
    nlohmann::json Run(const std::string& line)
    {
        bool isCommand = false;
        return console.RunLine(line, isCommand);
    }
    // Gives null for a path that leads to no element. The callers use the result at once, so their
    // paths have to name elements of the sample view.
    template <typename T> T* At(const std::string& path)
    {
        engine::World::Scope scope(run.World());
        engine::GameObject* node = UiConsole::Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

} // namespace

TEST(UiConsole, StateListsOpenViewsByLayerTheCountAndTheOpenLayers)
{
    UiRun r;
    auto state = r.Run("state");
    ASSERT_EQ(state["ok"], true) << state.dump();
    // The views are grouped by layer, with BackGround ahead of Menu. The comparison is exact, so
    // another view left open after start-up would fail it.
    EXPECT_EQ(state["views"], nlohmann::json::parse(
                                  R"([{"layer": "BackGround", "views": ["MainPageView"]},
                                      {"layer": "Menu", "views": ["SampleView"]}])"));
    EXPECT_EQ(state["openViewNum"], 1) << "the main page does not count";
    EXPECT_EQ(state["layers"], nlohmann::json::parse(R"(["BackGround", "Menu"])"));
}

TEST(UiConsole, ClickTakesThePointerRouteAndClosesTheView)
{
    UiRun r;
    auto answer = r.Run("click ui:Menu/SampleView/CloseButton");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    // The button's centre in input pixels (origin bottom left): 140 above the bottom of the screen.
    EXPECT_EQ(answer["at"], nlohmann::json::parse("[360, 140]"));
    // The command has only placed the tap; no frame has run yet, so the button's handler has not
    // been called.
    EXPECT_EQ(r.clicks, 0);
    r.Run("advance 0.1");
    EXPECT_EQ(r.clicks, 1);
    auto state = r.Run("state");
    EXPECT_EQ(state["views"],
              nlohmann::json::parse(R"([{"layer": "BackGround", "views": ["MainPageView"]}])"));
    EXPECT_EQ(state["openViewNum"], 0);
    // The sample view was the only one on the Menu layer, so the layer leaves the list together
    // with it.
    EXPECT_EQ(state["layers"], nlohmann::json::parse(R"(["BackGround"])"));
    // Now hidden: a clear refusal.
    answer = r.Run("click ui:Menu/SampleView/CloseButton");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "UI element Menu/SampleView/CloseButton is not shown");
}

TEST(UiConsole, TypeAndScroll)
{
    UiRun r;
    // The quotes keep the text with its space together as one argument, and the characters outside
    // ASCII have to arrive unchanged.
    auto answer = r.Run(R"(type ui:Menu/SampleView/NameInput "车手 Ace")");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(r.At<engine::ui::InputField>("Menu/SampleView/NameInput")->text(), "车手 Ace");
    answer = r.Run("scroll ui:Menu/SampleView/List 0");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_NEAR(r.At<engine::ui::ScrollRect>("Menu/SampleView/List")->VerticalNormalizedPosition(), 0.0f,
                1e-4f);
    // A second position away from the end shows that the value given is followed, and not merely
    // that the list can be sent to one end.
    r.Run("scroll ui:Menu/SampleView/List 0.5");
    EXPECT_NEAR(r.At<engine::ui::ScrollRect>("Menu/SampleView/List")->VerticalNormalizedPosition(), 0.5f,
                1e-4f);
}

TEST(UiConsole, AnOpenViewIsReachedByItsBoundFields)
{
    UiRun r;
    auto answer = r.Run("inspect view:SampleView");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["fields"]["closeButton"]["kind"], "button");
    EXPECT_EQ(answer["fields"]["closeButton"]["interactable"], true);
    EXPECT_EQ(answer["fields"]["title"]["kind"], "text");
    answer = r.Run("click view:SampleView/closeButton");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    // The address names the bound field, closeButton, while the answer gives the path of the scene
    // element behind it, CloseButton under its layer and view.
    EXPECT_EQ(answer["path"], "Menu/SampleView/CloseButton");
    r.Run("advance 0.1");
    EXPECT_EQ(r.clicks, 1) << "the same tap as a finger's";
    // The handler closed the view, so its fields can no longer be reached. By its ui: path the
    // same button is refused with another reason, that it is not shown.
    EXPECT_EQ(r.Run("click view:SampleView/closeButton")["error"], "view SampleView is not open");
}

TEST(UiConsole, BadArgumentsAreRefusedWithAReason)
{
    const char* kClickUsage =
        "usage: click ui:PATH (an element under MainWindow), click main:NAME (a main page "
        "button) or click view:VIEW/FIELD (what an open view binds under that field)";
    UiRun r;
    struct Case
    {
        const char* line;
        const char* error;
    };
    // A malformed address or a bad value gets the usage text, while a well-formed one that leads
    // nowhere gets an error naming what was looked for. A field address is turned into its
    // element's path first, so view:SampleView/title and ui:Menu/SampleView/Title end in the same
    // error. The nan case matters because NaN compares false with both bounds: a test for below 0
    // or above 1 would let it through.
    for (const Case& c : {
             Case{"click Menu/SampleView/CloseButton", kClickUsage},
             Case{"click ui:", kClickUsage},
             Case{"click main:Nothing",
                  "main page has no button 'Nothing' (buy, role, diamond, bigcoin or an "
                  "unlocked feature button such as ShopButton)"},
             Case{"click ui:Menu/Nothing", "no UI element Menu/Nothing"},
             Case{"type ui:Menu/SampleView/NameInput",
                  "usage: type ui:PATH TEXT or type view:VIEW/FIELD TEXT (quote a text with spaces)"},
             Case{"type view:SampleView/title hi", "no input field Menu/SampleView/Title"},
             Case{"click view:SampleView", "expected view:VIEW/FIELD, got view:SampleView"},
             Case{"inspect SampleView",
                  "usage: inspect view:VIEW (an open view by its class name, for example "
                  "OfflineView)"},
             Case{"type ui:Menu/SampleView/Title hi", "no input field Menu/SampleView/Title"},
             Case{"scroll ui:Menu/SampleView/List 1.5", "usage: scroll ui:PATH POSITION (0 to 1)"},
             Case{"scroll ui:Menu/SampleView/List abc", "usage: scroll ui:PATH POSITION (0 to 1)"},
             Case{"scroll ui:Menu/SampleView/List nan", "usage: scroll ui:PATH POSITION (0 to 1)"},
             Case{"scroll ui:Menu/SampleView 0.5", "no scroll view Menu/SampleView"},
         })
    {
        auto answer = r.Run(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        // The whole text is compared, so a reworded message or a new main page button in the hint
        // has to be changed here too.
        EXPECT_EQ(answer["error"], c.error) << c.line;
    }
    EXPECT_EQ(r.clicks, 0);
}
