/*
 * Turns open and close events from the bus into calls on views and on the object pool. Opening is
 * left to the derived class, while closing is done here and leaves the view in the cache, where
 * its full class name finds it again. Opposition views are also tracked in a second list, and
 * closing one brings the deepest of the rest back to their layers. Init has to run before any
 * event reaches the manager.
 */
#include "game/ui/BasicViewManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/BasicView.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ObjectPoolManage.h"
#include "game/ui/UIBackground.h"
#include "game/ui/UIInfoCamera.h"
#include "game/ui/UIInfoCameraManager.h"

#include <algorithm>

namespace Com::Orvane::Core {

namespace {
// One slot per world owns the manager, so replacing the pointer destroys the previous one.
struct ManagerSlot
{
    std::unique_ptr<BasicViewManager> manager;
};
} // namespace

BasicViewManager::BasicViewManager()
    : _basicViewRegex("Module.([^.]+)..+View$"), _listItemViewRegex("Module.([^.]+).View..+ListItemView$")
{
}

BasicViewManager* BasicViewManager::Instance()
{
    // A world without a slot gives null, which SetInstance relies on to decide whether to create
    // the manager.
    auto* slot = engine::World::Current().Find<ManagerSlot>();
    return slot ? slot->manager.get() : nullptr;
}

void BasicViewManager::Store(std::unique_ptr<BasicViewManager> manager)
{
    engine::World::Current().Get<ManagerSlot>().manager = std::move(manager);
}

void BasicViewManager::Init()
{
    auto& bus = EventBus::GetDispatcher();
    bus.AddEventListener<ViewEvent>(ViewEvent::OPEN,
                                    engine::Listen(this, &BasicViewManager::ViewEventHandler));
    bus.AddEventListener<ViewEvent>(ViewEvent::CLOSE,
                                    engine::Listen(this, &BasicViewManager::ViewEventHandler));
}

void BasicViewManager::ViewEventHandler(ViewEvent& e)
{
    if (e.Type().ToString() == ViewEvent::OPEN.ToString())
    {
        OpenView(e);
        // The pool is told after the view has been handled, and both branches build the same id,
        // so an open and its close refer to the same entry.
        ObjectPoolManage::Instance().ViewCall("ViewObjectPool", GetViewId(e.ViewType));
    }
    else if (e.Type().ToString() == ViewEvent::CLOSE.ToString())
    {
        CloseView(e);
        ObjectPoolManage::Instance().ViewDispose("ViewObjectPool", GetViewId(e.ViewType));
    }
}

BasicView* BasicViewManager::FindView(const std::string& fullName) const
{
    for (const auto& [name, view] : _basicViews)
    {
        if (name == fullName)
        {
            return view.Get();
        }
    }
    return nullptr;
}

std::vector<BasicView*> BasicViewManager::CachedViews() const
{
    std::vector<BasicView*> out;
    for (const auto& [name, view] : _basicViews)
    {
        if (view)
        {
            out.push_back(view.Get());
        }
    }
    return out;
}

void BasicViewManager::CloseView(ViewEvent& e)
{
    if (BasicView* view = FindView(e.ViewType.fullName))
    {
        Close(view);
    }
}

void BasicViewManager::Close(BasicView* view)
{
    // Views whose class name is not in the cache are ignored, as is null.
    if (!view || !FindView(view->ViewFullName()))
    {
        return;
    }
    // Deactivating the root runs the view's own close hook, which therefore still finds its camera
    // in place; the camera goes back to its manager afterwards.
    view->RootNode()->SetActive(false);
    if (UIInfoCamera* cam = view->seeCamera.Get())
    {
        UIInfoCameraManager::Instance().Push(cam);
        // The view must drop its reference once the camera is handed back, or a second close would
        // push it again.
        view->seeCamera.Reset();
    }
    if (UIBackground* bg = view->uibg.Get())
    {
        bg->Close();
    }
    if (!view->isOpposition)
    {
        return;
    }
    auto it = std::find_if(_oppositionViews.begin(), _oppositionViews.end(),
                           [view](const auto& p) { return p.second.Get() == view; });
    if (it != _oppositionViews.end())
    {
        _oppositionViews.erase(it);
    }
    if (_oppositionViews.empty())
    {
        return;
    }
    int deep = 0;
    for (const auto& [name, other] : _oppositionViews)
    {
        // Finds the greatest depth left, not counting views as deep as the closing one. With 1 and
        // 3 left after closing 5, deep becomes 3 and only the view at 3 is moved. With 2 and 5
        // left, deep is 2 and both are moved.
        if (other && other->m_Deep > deep && other->m_Deep != view->m_Deep)
        {
            deep = other->m_Deep;
        }
    }
    for (const auto& [name, other] : _oppositionViews)
    {
        if (other && other->m_Deep >= deep)
        {
            other->RootNode()->SetParent(LayerManager::Instance().GetLayerNode(other->LayerName));
            // A new parent alone does not set the placement, so the view is stretched over its
            // layer node again.
            ReTransform(other->RootNode(), glm::vec3(0.0f), glm::vec3(1.0f));
        }
    }
}

void BasicViewManager::Clear()
{
    auto views = CachedViews();
    // Closes the last opened view first, working on a copied list of the cache.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
    {
        Close(*it);
    }
}

std::string BasicViewManager::GetViewPath(const ViewType& type)
{
    std::vector<std::string> parts;
    size_t start = 0;
    const std::string& n = type.fullName;
    while (start <= n.size())
    {
        size_t dot = n.find('.', start);
        parts.push_back(n.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
        {
            break;
        }
        start = dot + 1;
    }
    for (size_t i = 1; i < parts.size(); ++i)
    {
        const std::string& p = parts[i];
        // The first part after the leading one that ends in "View" decides: "Module.Shop.ShopView"
        // gives "Prefab/View/Shop/ShopView". A name with no such part gives an empty path.
        if (p.size() >= 4 && p.compare(p.size() - 4, 4, "View") == 0)
        {
            return "Prefab/View/" + parts[i - 1] + "/" + p;
        }
    }
    return {};
}

std::string BasicViewManager::GetViewId(const ViewType& type)
{
    // Static so that the pattern is compiled once. For "Module.Shop.ShopView" the group captures
    // "Shop", which becomes the prefix of the id; other names use the short name alone.
    static const std::regex pattern("Module.([^.]+)..+View$");
    std::smatch m;
    if (std::regex_search(type.fullName, m, pattern))
    {
        return m[1].str() + "/" + type.ShortName();
    }
    return type.ShortName();
}

void BasicViewManager::ReTransform(engine::GameObject* node, glm::vec3 position, glm::vec3 scale)
{
    auto* rt = engine::ui::RectTransform::Of(node);
    // Anchors at opposite corners with zero offsets make the node as large as its parent, so a
    // zero position covers it exactly.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    rt->pivot = {0, 1};
    rt->SetAnchoredPosition3D(position);
    node->GetTransform().SetLocalScale(scale);
}

} // namespace Com::Orvane::Core
