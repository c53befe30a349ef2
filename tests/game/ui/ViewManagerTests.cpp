/*
 * Drives the view framework through open and close events and checks what comes of them: which
 * instance is kept, on which layer and where it sits, what it hides or closes, and how many views
 * count as open. The fixture tests store their templates, open views, then read the views'
 * counters, the layer nodes or the manager's lists. Events are handled at once, so among them only
 * the button tap needs time to pass. Other tests cover the pools for cameras, view entries, prefab
 * instances and plain values, and the reading of XML rows.
 */
#include "UiTestViews.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ObjectPool.h"
#include "game/ui/ObjectPoolManage.h"
#include "game/ui/ProjectResourceUtils.h"
#include "game/ui/UIBackground.h"
#include "game/ui/UIInfoCamera.h"
#include "game/ui/UIInfoCameraManager.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewConsole.h"
#include <tinyxml2.h>

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Sample;

TEST(ViewPaths, PathAndIdFromTheFullName)
{
    struct Case
    {
        const char* fullName;
        const char* path;
        const char* id;
    };
    // What follows Com.Orvane.Scripts.Module. becomes folder and name, with the dot turned into a
    // slash: Shop.ShopView gives Shop/ShopView. The name outside that prefix has no path, and its
    // id is just the last part.
    for (const Case& c :
         {Case{"Com.Orvane.Scripts.Module.Shop.ShopView", "Prefab/View/Shop/ShopView", "Shop/ShopView"},
          Case{"Com.Orvane.Scripts.Module.InfomationPage.EditNameView",
               "Prefab/View/InfomationPage/EditNameView", "InfomationPage/EditNameView"},
          Case{"Com.Orvane.Core.Controller", "", "Controller"}})
    {
        EXPECT_EQ(BasicViewManager::GetViewPath({c.fullName}), c.path);
        EXPECT_EQ(BasicViewManager::GetViewId({c.fullName}), c.id);
    }
}

TEST_F(UiWorld, LayersAreBuiltInOrderWithBackgroundCopies)
{
    for (int i = 0; i < LayerCount; ++i)
    {
        auto layer = static_cast<LayerEnum>(i);
        engine::GameObject* node = LayerManager::Instance().GetLayerNode(layer);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->SiblingIndex(), i + 1); // after the inner "MainWindow" node
        auto* bg = LayerManager::Instance().GetBgLayerNode(layer);
        ASSERT_NE(bg, nullptr) << LayerName(layer);
        // Each layer is 2000 further down, so index 3 is at -6000. Hidden is the exception with
        // 100000, but its background node keeps the regular step.
        float z = layer == LayerEnum::Hidden ? 100000.0f : -2000.0f * static_cast<float>(i);
        EXPECT_EQ(engine::ui::RectTransform::Of(node)->anchoredZ, z);
        EXPECT_EQ(engine::ui::RectTransform::Of(bg)->anchoredZ, -2000.0f * static_cast<float>(i));
    }
}

TEST_F(UiWorld, OpeningTwiceKeepsOneInstanceAndMovesItToTheTop)
{
    Template(AView::FullName);
    Template(BView::FullName);
    int actions = 0;
    Open<AView>(LayerEnum::Menu, [&] { ++actions; });
    Open<BView>();
    AView* a = View<AView>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Base::OpenViewNum(), 2);
    // The second open reuses the instance: OnInit does not run again and the open count stays 2,
    // but OnRefresh and the event's action do run.
    Open<AView>(LayerEnum::Menu, [&] { ++actions; });
    EXPECT_EQ(View<AView>(), a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->refreshes, 2);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(Base::OpenViewNum(), 2);
    engine::GameObject* menu = LayerManager::Instance().GetLayerNode(LayerEnum::Menu);
    EXPECT_EQ(menu->Child(menu->ChildCount() - 1), &a->GetGameObject());
}

TEST_F(UiWorld, FullSceneViewClosesEveryOtherFullSceneViewOnAnyLayer)
{
    Template(AView::FullName, {{"isFullScene", true}});
    Template(BView::FullName, {{"isFullScene", true}});
    Template(CView::FullName);
    Open<AView>(LayerEnum::BackGround);
    Open<CView>(LayerEnum::Menu);
    // Closes AView although it is on another layer. CView stays open, as Template gave it
    // isFullScene false.
    Open<BView>(LayerEnum::PopUp);
    EXPECT_FALSE(View<AView>()->GetGameObject().ActiveSelf());
    EXPECT_EQ(View<AView>()->closes, 1);
    EXPECT_TRUE(View<CView>()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(View<BView>()->GetGameObject().ActiveSelf());
}

TEST_F(UiWorld, EventWithoutLayerOpensOnBackGround)
{
    Template(AView::FullName);
    // Dispatched directly because Open() always passes a layer.
    EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::OPEN, ViewType::Of<AView>()));
    EXPECT_EQ(View<AView>()->GetGameObject().Parent(),
              LayerManager::Instance().GetLayerNode(LayerEnum::BackGround));
}

TEST_F(UiWorld, AllClosedRunsOnceAndUncountedViewsNeverTouchTheCount)
{
    Template(AView::FullName);
    Template(BView::FullName);
    Template(CView::FullName, {{"countInView", false}});
    int allClosed = 0;
    std::vector<int> changes;
    engine::Listener<> onClosed([&] { ++allClosed; });
    Base::OnAllViewClosed(onClosed);
    Base::OnAllViewClosed(onClosed); // once only
    Base::OnViewChanged(engine::Listener<int>([&](int n) { changes.push_back(n); }));
    Open<CView>();
    Close<CView>();
    // CView has countInView false, so its close must not pass for the count dropping to 0.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(allClosed, 0);
    Open<AView>();
    Open<BView>();
    Close<AView>();
    Close<AView>(); // already closed: nothing
    EXPECT_EQ(allClosed, 0);
    Close<BView>();
    EXPECT_EQ(allClosed, 1);
    // One entry per real change: AView opens, BView opens, AView closes, BView closes. The
    // repeated close adds none.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(UiWorld, ViewsShowTheir3DContentOnlyWhileNothingOpensOverThem)
{
    Template(AView::FullName, {{"countInView", false}});
    Template(BView::FullName);
    Open<AView>(LayerEnum::BackGround);
    Open<BView>();
    Close<BView>();
    // True when AView opens, false when BView opens over it, true again when BView closes. Being
    // left out of the count does not exempt AView from these calls.
    EXPECT_EQ(View<AView>()->visible, (std::vector<bool>{true, false, true}));
}

TEST_F(UiWorld, OppositionViewHidesTheShallowerOneUntilItCloses)
{
    Template(AView::FullName, {{"isOpposition", true}, {"m_Deep", 1}});
    Template(BView::FullName, {{"isOpposition", true}, {"m_Deep", 2}});
    Open<AView>(LayerEnum::Menu);
    Open<BView>(LayerEnum::PopUp);
    engine::GameObject& a = View<AView>()->GetGameObject();
    // BView's m_Deep of 2 beats AView's 1, so AView is put on the Hidden layer, moved far off and
    // scaled to 0. All three must be undone when BView closes.
    EXPECT_EQ(a.Parent(), LayerManager::Instance().GetLayerNode(LayerEnum::Hidden));
    EXPECT_EQ(engine::ui::RectTransform::Of(&a)->AnchoredPosition3D(), glm::vec3(1000000.0f));
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(0.0f));
    Close<BView>();
    EXPECT_EQ(a.Parent(), LayerManager::Instance().GetLayerNode(LayerEnum::Menu));
    EXPECT_EQ(engine::ui::RectTransform::Of(&a)->AnchoredPosition3D(), glm::vec3(0.0f));
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(UiWorld, TheConsoleSeesEveryOpenAndCloseOfAView)
{
    // The open views are kept between looks: each change must show in the next answer.
    Template(AView::FullName);
    Template(BView::FullName);
    Template(CView::FullName);
    auto names = [] { return ViewConsole::OpenViewNames(); };
    EXPECT_EQ(ViewConsole::FindOpenView("AView"), nullptr);
    Open<AView>(LayerEnum::Menu);
    Open<BView>(LayerEnum::Menu);
    Open<CView>(LayerEnum::Top);
    // Layers are listed from the top one down, but the views on a layer from first to last
    // sibling, so CView on Top precedes AView and BView on Menu.
    EXPECT_EQ(names(), (std::vector<std::string>{"CView", "AView", "BView"}));
    EXPECT_EQ(ViewConsole::FindOpenView("AView"), View<AView>());
    Open<AView>(LayerEnum::Menu);
    EXPECT_EQ(names(), (std::vector<std::string>{"CView", "BView", "AView"})) << "moved last on its layer";
    Close<BView>();
    EXPECT_EQ(ViewConsole::FindOpenView("BView"), nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"CView", "AView"}));
    // Turns the node off without a close event; the console still has to notice.
    View<CView>()->GetGameObject().SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"AView"}));
    View<CView>()->GetGameObject().SetActive(true);
    EXPECT_EQ(ViewConsole::FindOpenView("CView"), View<CView>());
    engine::GameObject::DestroyImmediate(&View<AView>()->GetGameObject());
    EXPECT_EQ(ViewConsole::FindOpenView("AView"), nullptr) << "destroyed, with no activity changed";
    EXPECT_EQ(names(), (std::vector<std::string>{"CView"}));
}

TEST_F(UiWorld, ClosingOneOfTwoViewsOnALayerRemovesTheLayer)
{
    Template(AView::FullName);
    Template(BView::FullName);
    Template(CView::FullName);
    Open<AView>(LayerEnum::Menu);
    Open<BView>(LayerEnum::Menu);
    Open<CView>(LayerEnum::Top);
    EXPECT_EQ(InsideViewManager::LayerList(),
              (std::vector<LayerEnum>{LayerEnum::BackGround, LayerEnum::Menu, LayerEnum::Top}));
    EXPECT_EQ(InsideViewManager::CurrLayer(), LayerEnum::Top);
    // Takes Menu off the list even though BView is still open there. Closing BView later finds no
    // Menu entry and changes nothing, and BackGround stays although no view was opened on it.
    Close<AView>();
    EXPECT_EQ(InsideViewManager::LayerList(),
              (std::vector<LayerEnum>{LayerEnum::BackGround, LayerEnum::Top}));
    Close<CView>();
    Close<BView>();
    EXPECT_EQ(InsideViewManager::LayerList(), (std::vector<LayerEnum>{LayerEnum::BackGround}));
}

TEST_F(UiWorld, ClearClosesFromTheNewestToTheOldest)
{
    Template(AView::FullName);
    Template(BView::FullName);
    Template(CView::FullName);
    std::vector<std::string> order;
    Open<AView>();
    Open<BView>();
    Open<CView>();
    Open<AView>(); // reopening does not make it newer
    // Registered after the opens, so it hears only the closes made by Clear(). Each of them
    // changes the count, and the view that is inactive by then and not yet in the order is the one
    // just closed. This needs a view to be deactivated before the count is reported.
    Base::OnViewChanged(engine::Listener<int>([&](int) {
        for (auto* v : BasicViewManager::Instance()->CachedViews())
        {
            if (!v->GetGameObject().ActiveSelf() &&
                std::find(order.begin(), order.end(), v->ViewFullName()) == order.end())
            {
                order.push_back(v->ViewFullName());
            }
        }
    }));
    BasicViewManager::Instance()->Clear();
    EXPECT_EQ(order, (std::vector<std::string>{CView::FullName, BView::FullName, AView::FullName}));
}

TEST_F(UiWorld, MissingTemplateCachesNothing)
{
    engine::LogCapture log;
    // Template() was not called for DView, so there is nothing to load; the open must leave
    // neither a cached view nor a raised count.
    Open<DView>();
    EXPECT_EQ(View<DView>(), nullptr);
    EXPECT_EQ(Base::OpenViewNum(), 0);
}

TEST_F(UiWorld, SampleViewBindsItsWidgetsAndReportsState)
{
    EventBus::GetDispatcher().DispatchEvent(
        ViewEvent(ViewEvent::OPEN, ViewType::Of<SampleView>(), LayerEnum::Menu));
    SampleView* v = View<SampleView>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->closeButton);
    EXPECT_EQ(v->title->text(), "样例 Sample");
    int clicks = 0;
    // The handler closes the view by event, so one tap tests the button, the dispatcher and the
    // manager together.
    v->closeButton->SetOnClickFunc([&] {
        ++clicks;
        EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType::Of<SampleView>()));
    });
    // The background copy shows under the layer's background node.
    ASSERT_TRUE(v->uibg);
    EXPECT_EQ(v->uibg->Copy()->Parent(), LayerManager::Instance().GetBgLayerNode(LayerEnum::Menu));
    auto state = UiConsole::State();
    EXPECT_EQ(state["views"], nlohmann::json::parse(R"([{"layer": "Menu", "views": ["SampleView"]}])"));
    EXPECT_EQ(state["openViewNum"], 1);
    EXPECT_EQ(state["layers"], nlohmann::json::array({"BackGround", "Menu"}));
    std::string error;
    // The path is layer, view, then widget. True means the tap was accepted, not that the handler
    // has run.
    EXPECT_TRUE(UiConsole::Click("Menu/SampleView/CloseButton", &error)) << error;
    EXPECT_EQ(clicks, 0); // a tap plays out over the next frames
    world.Advance(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(v->GetGameObject().ActiveSelf());
    // The copy hangs under another layer node, so hiding the view's own node would not hide it.
    EXPECT_FALSE(v->uibg->Copy()->ActiveSelf());
    EXPECT_FALSE(UiConsole::Click("Menu/SampleView/CloseButton", &error));
    EXPECT_FALSE(UiConsole::Click("Menu/Nothing", &error));
}

TEST_F(UiWorld, ThirdModelViewGrowsTheCameraPool)
{
    Template(AView::FullName, {}, true);
    Template(BView::FullName, {}, true);
    Template(CView::FullName, {}, true);
    auto& cams = UIInfoCameraManager::Instance();
    // Two cameras are ready from the start. The third view makes the pool add one, so 3 are idle
    // once all three views have closed.
    EXPECT_EQ(cams.IdleCount(), 2u);
    Open<AView>();
    Open<BView>();
    Open<CView>();
    EXPECT_EQ(cams.IdleCount(), 0u);
    ASSERT_TRUE(View<CView>()->seeCamera);
    EXPECT_EQ(View<CView>()->seeCamera->Target(), &View<CView>()->GetGameObject());
    EXPECT_EQ(View<CView>()->seeCamera->GetTransform().LocalPosition(), glm::vec3(0, 0, -2700));
    Open<CView>(); // the view keeps the camera it holds
    EXPECT_EQ(cams.IdleCount(), 0u);
    Close<AView>();
    Close<BView>();
    Close<CView>();
    EXPECT_EQ(cams.IdleCount(), 3u);
    EXPECT_FALSE(View<AView>()->seeCamera);
}

TEST_F(UiWorld, ViewUsageIsCountedInTheViewObjectPool)
{
    Template(AView::FullName);
    Open<AView>();
    Close<AView>();
    Open<AView>();
    auto* pool = ObjectPoolManage::Instance().GetViewObjectPool("ViewObjectPool");
    ASSERT_NE(pool, nullptr);
    // The key is the view id, not the full name. The two opens give a callCount of 2; the close
    // between them adds nothing.
    const ViewProperty* p = pool->Find("Sample/AView");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isOpen);
    EXPECT_EQ(p->callCount, 2);
}

TEST(ViewObjectPool, ReleasesClosedEntriesWhenEnoughAreOpen)
{
    // The arguments are how many open entries are enough and the dispose time. With a, b and c
    // still open the 2 are reached, so d goes after only 0.1 of its 10.
    ViewObjectPool pool(2, 10.0f);
    for (const char* id : {"a", "b", "c", "d"})
    {
        pool.Call(id);
    }
    pool.Dispose("d");
    pool.Update(0.1f);
    EXPECT_EQ(pool.Count(), 3u);
    EXPECT_EQ(pool.Find("d"), nullptr);

    ViewObjectPool few(5, 1.0f);
    // x is called twice and y once, which decides who goes first.
    few.Call("x");
    few.Call("x");
    few.Call("y");
    few.Dispose("x");
    few.Dispose("y");
    few.Update(0.5f); // none past the dispose time: the least called goes
    EXPECT_EQ(few.Find("y"), nullptr);
    EXPECT_NE(few.Find("x"), nullptr);
    // 0.5 + 0.6 makes 1.1 since x was disposed, over the limit of 1.0.
    few.Update(0.6f); // x is now past it
    EXPECT_EQ(few.Count(), 0u);
}

TEST_F(UiWorld, ResourcePoolsRecycleInstances)
{
    world.GetResources().AddText("Prefab/Test/Box", R"({"name":"Box"})");
    engine::GameObject* a = ProjectResourceUtils::Pop("Prefab/Test/Box");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ProjectResourceUtils::IdleCount("Prefab/Test/Box"), 0u);
    ProjectResourceUtils::Push("Prefab/Test/Box", a);
    // The second push of the same object must be ignored, or two later Pops could hand it to two
    // users.
    ProjectResourceUtils::Push("Prefab/Test/Box", a);
    EXPECT_EQ(ProjectResourceUtils::IdleCount("Prefab/Test/Box"), 1u);
    EXPECT_EQ(a->Parent(), ProjectResourceUtils::ObjectsPool());
    EXPECT_EQ(ProjectResourceUtils::Pop("Prefab/Test/Box"), a);
    EXPECT_EQ(ProjectResourceUtils::Pop("Prefab/Test/Missing"), nullptr);
}

TEST(ObjectPoolOfT, ReleasingTheTopTwiceIsRefused)
{
    int got = 0, back = 0;
    // The first function runs when Get() hands an element out, the second when Release() takes one
    // back.
    ObjectPool<int> pool([&](int&) { ++got; }, [&](int&) { ++back; });
    pool.Release(1);
    // Equal to the element on top, so it is dropped: the idle count stays 1 and the release
    // function does not run again.
    pool.Release(1);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(got, 1);
}

namespace {

TEST(ProjectResourceUtilsXml, RowDataAndBadInput)
{
    engine::World world;
    world.GetResources().AddText("Data/Items",
                                 "<?xml version=\"1.0\"?><ROOT><ROWDATA><ROW id=\"1\"/></ROWDATA></ROOT>");
    // ROWDATA is not closed before ROOT, so parsing fails and the result is an empty optional, the
    // same as for a missing resource or an empty path.
    world.GetResources().AddText("Data/Broken", "<ROOT><ROWDATA></ROOT>");
    auto data = Com::Orvane::Core::ProjectResourceUtils::LoadXmlData("Data/Items");
    ASSERT_TRUE(data.has_value());
    // tinyxml2 elements belong to their document, so rowData is usable only while that document
    // lives.
    ASSERT_NE(data->rowData, nullptr);
    EXPECT_STREQ(data->rowData->FirstChildElement("ROW")->Attribute("id"), "1");
    EXPECT_FALSE(Com::Orvane::Core::ProjectResourceUtils::LoadXmlData("Data/Broken").has_value());
    EXPECT_FALSE(Com::Orvane::Core::ProjectResourceUtils::LoadXmlData("Data/Missing").has_value());
    EXPECT_FALSE(Com::Orvane::Core::ProjectResourceUtils::LoadXmlData("").has_value());
}

} // namespace
