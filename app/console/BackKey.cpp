// The back key, and the console command "back" that presses it.
#include "app/console/BackKey.h"
#include "app/console/ConsoleCommands.h"

#include "app/console/Console.h"
#include "app/console/GameRun.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/BasicView.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ViewEvent.h"

#include <unordered_map>

namespace lapmerge {

namespace {

using namespace Com::Orvane::Core;

// The node itself counts as below its ancestor. A null ancestor gives false, so when there is no
// hidden layer node nothing is ruled out by it.
bool IsBelow(const engine::GameObject* node, const engine::GameObject* ancestor)
{
    for (const engine::GameObject* o = node; o && ancestor; o = o->Parent())
    {
        if (o == ancestor)
        {
            return true;
        }
    }
    return false;
}

// The null test on the root comes first because the later tests read through it. An inactive
// window, one that doesn't count as open, or one put away under the hidden layer is passed over,
// so the next window down can be chosen instead.
bool Closable(BasicView& view, engine::GameObject* root, const engine::GameObject* hidden)
{
    if (!root || !root->ActiveInHierarchy() || !view.countInView || IsBelow(root, hidden))
    {
        return false;
    }
    // The guide leads the player; the reward page is left only by granting its reward.
    std::string name = ViewType{view.ViewFullName()}.ShortName();
    return name != "GuideView" && name != "RewardPageView";
}

std::string Back(GameRun& run, const std::vector<std::string>& a, nlohmann::json& out)
{
    if (!a.empty())
    {
        return "usage: back";
    }
    std::string closed = CloseTopmostView(run.World());
    // Having nothing to close is no error: the command succeeds and "closed" is null.
    out["closed"] = closed.empty() ? nlohmann::json() : nlohmann::json(closed);
    return {};
}

} // namespace

void RegisterBackKeyCommands()
{
    Console::Register("back", Back);
}

std::string CloseTopmostView(engine::World& world)
{
    // Opened before the first manager is asked for and held to the return, so the handlers of the
    // close event run inside it too.
    engine::World::Scope scope(world);
    BasicViewManager* manager = BasicViewManager::Instance();
    if (!manager)
    {
        return {};
    }
    const engine::GameObject* hidden = LayerManager::Instance().GetLayerNode(LayerEnum::Hidden);
    // Drawing order: the root canvas's sorting order, then the place in the hierarchy (later
    // layers and later siblings are drawn over earlier ones).
    std::unordered_map<const engine::GameObject*, size_t> order;
    // The size before each insertion serves as the index, so the objects are numbered 0, 1, 2 and
    // so on in the order of the visit.
    world.GetScene().ForEachObject([&](engine::GameObject& o) { order.emplace(&o, order.size()); });
    BasicView* top = nullptr;
    std::pair<int, size_t> topKey{0, 0};
    for (BasicView* view : manager->CachedViews())
    {
        engine::GameObject* root = view ? view->RootNode() : nullptr;
        if (!view || !Closable(*view, root, hidden))
        {
            continue;
        }
        int sorting = 0;
        // The climb goes on past the first canvas, and each one found overwrites the last, so the
        // outermost decides: a canvas of order 5 inside one of order 1 counts as 1. Without a
        // canvas the order is 0.
        for (engine::GameObject* o = root; o; o = o->Parent())
        {
            if (auto* canvas = o->GetComponent<engine::ui::Canvas>())
            {
                sorting = canvas->sortingOrder;
            }
        }
        std::pair<int, size_t> key{sorting, order[root]};
        // Pairs compare the sorting order first: (1, 3) beats (0, 900). The test for no top yet
        // lets a window with a negative sorting order win when it is the only one.
        if (!top || key > topKey)
        {
            top = view;
            topKey = key;
        }
    }
    if (!top)
    {
        return {};
    }
    // Name and event are both made before the dispatch, so the view isn't read again once the
    // handlers have run.
    std::string name = ViewType{top->ViewFullName()}.ShortName();
    ViewEvent close(ViewEvent::CLOSE, ViewType{top->ViewFullName()});
    EventBus::GetDispatcher().DispatchEvent(close);
    return name;
}

} // namespace lapmerge
