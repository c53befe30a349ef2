// The back key closes the window drawn over all the others, one per press.
#include "app/console/BackKey.h"
#include "game/ui/UiTestViews.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Sample;

namespace {

bool IsOpen(BasicView* view)
{
    return view && view->RootNode()->ActiveInHierarchy();
}

} // namespace

TEST_F(UiWorld, BackClosesTheTopmostWindowFirst)
{
    Template(AView::FullName);
    Template(BView::FullName);
    Template(CView::FullName);
    // A popup opened before a menu window is still drawn over it; on one layer the later wins.
    Open<CView>(LayerEnum::PopUp);
    Open<AView>(LayerEnum::Menu);
    Open<BView>(LayerEnum::Menu);
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "CView");
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "BView");
    EXPECT_TRUE(IsOpen(View<AView>()));
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "AView");
    EXPECT_EQ(Base::OpenViewNum(), 0);
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "") << "nothing left to close";
}

TEST_F(UiWorld, BackSkipsViewsPutAwayAndScreensThatAreTheGameItself)
{
    Template(AView::FullName, {{"isOpposition", true}, {"m_Deep", 1}});
    Template(BView::FullName, {{"isOpposition", true}, {"m_Deep", 2}});
    // The main page and the loading screen never count as open windows.
    Template(DView::FullName, {{"countInView", false}});
    Open<DView>(LayerEnum::Tip);
    Open<AView>(LayerEnum::Menu);
    Open<BView>(LayerEnum::PopUp);
    // A is put away on the hidden layer, the last layer node, while B is open: B is what shows.
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "BView");
    EXPECT_TRUE(IsOpen(View<AView>())) << "closing B brings A back";
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "AView");
    EXPECT_EQ(lapmerge::CloseTopmostView(world), "");
    EXPECT_TRUE(IsOpen(View<DView>()));
}
