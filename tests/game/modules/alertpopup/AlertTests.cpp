/*
 * Checks the alert popup from the static Alert calls down to the text and position of its view.
 * Show replaces the text on screen by default; with false as second argument the text waits in
 * Messages until the current alert ends. An alert lasts about two seconds of game time, and when
 * it ends or is closed the queue moves on. TakeShownTexts hands over the texts that were really
 * shown, and the view is read through the small helpers of the fixture.
 */
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/alertpopup/AlertView.h"
#include "game/ui/OVText.h"
#include "tests/game/ui/UiTestViews.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;
using Com::Orvane::Scripts::Module::AlertPopup::Alert;
using Com::Orvane::Scripts::Module::AlertPopup::AlertView;

namespace {

// The view framework as start-up builds it, with the shipped alert template.
struct AlertTest : UiWorld
{
    AlertView* View() { return UiWorld::View<AlertView>(); }
    // The view may be missing or present but closed, so both are checked before its text is read.
    bool Showing() { return View() && View()->IsActive; }
    std::string ShownText() { return Showing() ? View()->alertText->text() : std::string(); }
    float PanelY() { return View()->content->anchoredPosition.y; }
};

TEST_F(AlertTest, OpensOnTheTipLayerWithoutTouchingTheViewCount)
{
    Alert::Show("The track is full");
    ASSERT_TRUE(Showing());
    EXPECT_EQ(ShownText(), "The track is full");
    EXPECT_EQ(View()->RootNode()->Parent(), LayerManager::Instance().GetLayerNode(LayerEnum::Tip));
    EXPECT_TRUE(Alert::IsOpen());
    // A tip over the main page must neither close it nor count as a window over it.
    EXPECT_FALSE(View()->isFullScene);
    EXPECT_EQ(Base::OpenViewNum(), 0);
    EXPECT_EQ(Alert::TakeShownTexts(), std::vector<std::string>{"The track is full"});
    EXPECT_TRUE(Alert::TakeShownTexts().empty()) << "taken once";
}

TEST_F(AlertTest, TwoShowsInARowShowOnlyTheSecond)
{
    Alert::Show("Shortage of diamonds");
    Alert::Show("The track is full");
    EXPECT_EQ(ShownText(), "The track is full");
    // The replacing text goes straight to the screen and does not pass through the queue.
    EXPECT_TRUE(Alert::Messages().empty());
    world.Advance(2.1);
    EXPECT_FALSE(Showing()) << "the first one does not come back after the second";
    EXPECT_FALSE(Alert::IsOpen());
}

TEST_F(AlertTest, AQueuedTextWaitsForTheShowingOneToEnd)
{
    Alert::Show("first");
    Alert::Show("second", false);
    EXPECT_EQ(ShownText(), "first");
    EXPECT_EQ(Alert::Messages(), std::deque<std::string>{"second"});
    // The life is bracketed: the first text still stands at 1.9 s and has given way at 2.1 s.
    world.Advance(1.9);
    EXPECT_EQ(ShownText(), "first");
    world.Advance(0.2);
    EXPECT_EQ(ShownText(), "second");
    EXPECT_LT(PanelY(), View()->posYMax) << "the next alert slides in from the start";
    world.Advance(2.1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Alert::TakeShownTexts(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(AlertTest, WithNothingShowingAQueuedTextShowsAtOnce)
{
    Alert::Show("only", false);
    EXPECT_EQ(ShownText(), "only");
    EXPECT_TRUE(Alert::Messages().empty());
}

TEST_F(AlertTest, ABlankTextClosesTheShowingAlertAndShowsNothing)
{
    // Blank covers more than ASCII: the ideographic space and the no-break space count too, in
    // their UTF-8 bytes. Such a text acts as a close and never enters the queue.
    for (const char* blank : {"", "   ", "\t\r\n", "\xE3\x80\x80" /* ideographic space */, "\xC2\xA0 "})
    {
        Alert::Show("something");
        ASSERT_TRUE(Showing());
        Alert::Show(blank);
        EXPECT_FALSE(Showing()) << '"' << blank << '"';
        EXPECT_FALSE(Alert::IsOpen());
        EXPECT_TRUE(Alert::Messages().empty());
    }
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    Alert::Show("a\xC2\xA0"
                "b");
    EXPECT_EQ(ShownText(), "a\xC2\xA0"
                           "b")
        << "a space inside a text is no blank";
}

TEST_F(AlertTest, ABlankTextInTheQueueDoesNotHoldBackTheOnesBehindIt)
{
    Alert::Show("now");
    Alert::Show("   ", false);
    Alert::Show("later", false);
    // One lifetime is enough to reach "later", so the blank text between them takes up no turn of
    // its own.
    world.Advance(2.1);
    EXPECT_EQ(ShownText(), "later");
}

TEST_F(AlertTest, ClosedFromOutsideTheQueueCarriesOn)
{
    Alert::Show("dismissed");
    Alert::Show("waiting", false);
    // The back key closes the topmost view this way.
    EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType::Of<AlertView>()));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Alert::IsOpen());
    // The close itself does not show the next text; that happens on the following frame.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ShownText(), "waiting");
    EXPECT_TRUE(Alert::IsOpen());

    // An alert shown before the queue moves on is not replaced by the next one.
    Alert::Show("queued", false);
    EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType::Of<AlertView>()));
    // "queued" is first in line when this call finds nothing showing, so it appears now and
    // "later" takes its place in the queue. The step after it must not advance the queue a second
    // time.
    Alert::Show("later", false);
    EXPECT_EQ(ShownText(), "queued");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ShownText(), "queued");
    EXPECT_EQ(Alert::Messages(), std::deque<std::string>{"later"});
}

TEST_F(AlertTest, TheSlideAndTheLifeRunOnGameTime)
{
    world.GetTime().timeScale = 0.5f;
    Alert::Show("slow");
    EXPECT_FLOAT_EQ(PanelY(), 250.0f);
    // The slide covers 80 units from 250 to 330, so half way is 290.
    world.Advance(0.2); // 0.1 s of game time: about half way up
    EXPECT_NEAR(PanelY(), 290.0f, 8.5f) << "within one physics step";
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(PanelY(), 330.0f) << "80 units up, then it stays";
    world.Advance(3.0); // 1.8 s of game time in all
    EXPECT_TRUE(Showing());
    EXPECT_FLOAT_EQ(PanelY(), 330.0f);
    // 4.1 s of real time at half speed are 2.05 s of game time, just past the end.
    world.Advance(0.5);
    EXPECT_FALSE(Showing());
    world.GetTime().timeScale = 0.0f;
    Alert::Show("frozen");
    world.Advance(5.0);
    EXPECT_EQ(ShownText(), "frozen") << "no game time, no end";
    EXPECT_FLOAT_EQ(PanelY(), 250.0f);
}

TEST_F(AlertTest, ThePanelIsSizedToTheText)
{
    Alert::Show("Shortage of diamonds");
    AlertView* view = View();
    // 200 units of margin on each side of the text, cut to a whole number. The height checked
    // below is (40 + 32) * 2 = 144.
    int width = static_cast<int>(view->alertText->PreferredWidth() + 2 * 200.0f);
    ASSERT_EQ(view->sizeItems.size(), 2u);
    for (const auto& rect : view->sizeItems)
    {
        EXPECT_EQ(rect->Size(), glm::vec2(width, (40 + 32) * 2));
    }
    // The view pointer taken above is read again after this call, so the test counts on the same
    // view being used for the new text.
    Alert::Show("Ok");
    EXPECT_LT(view->content->Size().x, static_cast<float>(width)) << "a shorter text, a narrower panel";
}

TEST(Alert, WithoutTheViewFrameworkNothingIsHeldOpen)
{
    engine::World world; // no view manager: nothing can show
    // The first text cannot open a view. If it were still marked as open, the second would wait
    // for an end that never comes.
    Alert::Show("lost", false);
    Alert::Show("next", false);
    EXPECT_FALSE(Alert::IsOpen());
    EXPECT_TRUE(Alert::Messages().empty()) << "texts do not pile up behind an alert that never opened";
    EXPECT_TRUE(Alert::TakeShownTexts().empty());
}

} // namespace
