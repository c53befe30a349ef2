/*
 * Creates views from pooled instances, opens them on their layer and tracks which layers are in
 * use. OpenView finds or creates the cached view, attaches and sizes it, prepares camera and
 * background, runs the event's action, activates the root and only then refreshes it with the
 * event's data. Activation reaches Base::Init, which reports the layer back through SetCurrLayer,
 * so the layer must be assigned beforehand. Opening a view can also close other full-scene views
 * or hide shallower opposing ones.
 */
#include "game/ui/InsideViewManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/OVDebug.h"
#include "game/ui/BasicView.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ProjectResourceUtils.h"
#include "game/ui/UIBackground.h"
#include "game/ui/UIInfoCamera.h"
#include "game/ui/UIInfoCameraManager.h"

#include <algorithm>

namespace Com::Orvane::Core {

namespace {
// The open layers of one world, kept in ascending order, without duplicates and never empty, so
// that the last entry can be read as the current layer.
struct OpenLayers
{
    OpenLayers() { list.reserve(10); }
    std::vector<LayerEnum> list{LayerEnum::BackGround};
};
OpenLayers& Layers()
{
    return engine::World::Current().Get<OpenLayers>();
}
} // namespace

const std::vector<LayerEnum>& InsideViewManager::LayerList()
{
    return Layers().list;
}

LayerEnum InsideViewManager::CurrLayer()
{
    return Layers().list.back();
}

void InsideViewManager::SetCurrLayer(LayerEnum layer)
{
    auto& list = Layers().list;
    // lower_bound gives both answers at once: whether the layer is already listed and, if not,
    // where it goes to keep the order.
    auto it = std::lower_bound(list.begin(), list.end(), layer);
    if (it == list.end() || *it != layer)
    {
        list.insert(it, layer);
    }
}

void InsideViewManager::RemoveLayer(LayerEnum layer)
{
    auto& list = Layers().list;
    if (auto it = std::find(list.begin(), list.end(), layer); it != list.end())
    {
        list.erase(it);
    }
    // CurrLayer calls back() without a check, so the list must not be left empty.
    if (list.empty())
    {
        list.push_back(LayerEnum::BackGround);
    }
}

BasicView* InsideViewManager::ViewOf(engine::GameObject* instance, const ViewType& type)
{
    if (!instance)
    {
        return nullptr;
    }
    for (const auto& c : instance->Components())
    {
        // The exact class name must match; another BasicView on the same node is not accepted in
        // its place.
        if (auto* v = dynamic_cast<BasicView*>(c.get()); v && type.fullName == v->ViewFullName())
        {
            return v;
        }
    }
    return nullptr;
}

BasicView* InsideViewManager::CreateView(const ViewType& type, LayerEnum layer)
{
    engine::GameObject* layerNode = LayerManager::Instance().GetLayerNode(layer);
    if (!layerNode)
    {
        OVDebug::Error("场景中找不到层级: " + LayerName(layer));
        return nullptr;
    }
    std::string path = GetViewPath(type);
    engine::GameObject* instance = ProjectResourceUtils::Pop(path);
    BasicView* view = ViewOf(instance, type);
    if (!view)
    {
        // An instance without the wanted view goes back under the path it was taken from, so a
        // failed creation does not keep it out of the pool.
        if (instance)
        {
            ProjectResourceUtils::Push(path, instance);
        }
        return nullptr;
    }
    // The new view is created inactive; its activation hook first runs when it opens.
    instance->SetActive(false);
    instance->SetParent(layerNode);
    ProjectResourceUtils::ResetLocalTransform(instance);
    return view;
}

BasicView* InsideViewManager::CreateView(const ViewType& type, engine::GameObject* parent)
{
    std::string path = GetViewPath(type);
    engine::GameObject* instance = ProjectResourceUtils::Pop(path);
    BasicView* view = ViewOf(instance, type);
    if (!view)
    {
        if (instance)
        {
            ProjectResourceUtils::Push(path, instance);
        }
        return nullptr;
    }
    instance->SetActive(false);
    if (!parent)
    {
        parent = engine::GameObject::Find("MainWindow/MainWindow");
    }
    instance->SetParent(parent);
    ProjectResourceUtils::ResetLocalTransform(instance);
    return view;
}

void InsideViewManager::OpenView(ViewEvent& e)
{
    const std::string& key = e.ViewType.fullName;
    if (key.empty())
    {
        return;
    }
    engine::GameObject* parent = e.Parent.Get();
    if (!FindView(key))
    {
        BasicView* created = parent ? CreateView(e.ViewType, parent) : CreateView(e.ViewType, e.Enuma);
        if (!created)
        {
            return;
        }
        created->RootNode()->SetActive(false);
        _basicViews.emplace_back(key, engine::Ref<BasicView>(created));
    }
    BasicView* view = FindView(key);
    if (!view)
    {
        return;
    }
    engine::Ref<BasicView> keep(view);
    // Set before activation, because Init registers this layer and Close later removes it by the
    // same field.
    view->LayerName = e.Enuma;
    engine::GameObject* root = view->RootNode();
    engine::GameObject* target = nullptr;
    if (parent)
    {
        // The event's parent matters only when the view is created; a cached view is raised within
        // the parent it already has.
        target = root->Parent();
    }
    else
    {
        target = view->isBackground ? LayerManager::Instance().GetBgLayerNode(e.Enuma)
                                    : LayerManager::Instance().GetLayerNode(e.Enuma);
    }
    if (target)
    {
        // Re-attaching makes the view the topmost child of its parent.
        if (root->Parent() == target)
        {
            root->SetAsLastSibling();
        }
        else
        {
            root->SetParent(target);
        }
    }
    // Must follow the attachment, since the offsets are copied from the parent.
    ResetRect(view);
    SetCamera(view);
    if (view->needForCheck)
    {
        _basicView = view;
    }
    if (e.action)
    {
        e.action();
    }
    // The action is arbitrary code and may have destroyed the view, so the reference is tested
    // before view or root is used again.
    if (!keep)
    {
        return;
    }
    if (!root->ActiveInHierarchy())
    {
        root->SetActive(true);
    }
    // The new view is active before the others are asked to close, so a switch between counted
    // full-scene views need not pass through an open count of 0.
    if (view->isFullScene)
    {
        for (BasicView* other : CachedViews())
        {
            if (other != view && other->isFullScene)
            {
                Close(other);
            }
        }
    }
    // Comes after activation so that OnInit has run before OnRefresh on a fresh opening; a view
    // that was already active gets only the refresh.
    view->Refresh(e.ViewData.get());
    if (view->isOpposition)
    {
        auto it = std::find_if(_oppositionViews.begin(), _oppositionViews.end(),
                               [view](const auto& p) { return p.second.Get() == view; });
        if (it == _oppositionViews.end())
        {
            _oppositionViews.emplace_back(key, engine::Ref<BasicView>(view));
        }
        // Only the greatest depth stays in view. With depths 1, 3 and 3, the first view moves to
        // the Hidden layer at scale 0 and both others stay; the view just opened is judged the
        // same way. Entries whose view is gone are skipped.
        int deep = 0;
        for (const auto& [name, other] : _oppositionViews)
        {
            if (other && other->m_Deep > deep)
            {
                deep = other->m_Deep;
            }
        }
        for (const auto& [name, other] : _oppositionViews)
        {
            if (other && other->m_Deep < deep)
            {
                other->RootNode()->SetParent(LayerManager::Instance().GetLayerNode(LayerEnum::Hidden));
                ReTransform(other->RootNode(), glm::vec3(1000000.0f), glm::vec3(0.0f));
            }
        }
    }
}

void InsideViewManager::ResetRect(BasicView* view)
{
    engine::GameObject* root = view->RootNode();
    auto* rt = engine::ui::RectTransform::Of(root);
    glm::vec3 p = rt->AnchoredPosition3D();
    rt->SetAnchoredPosition3D({p.x, p.y, 0.0f});
    root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // Anchors come before offsets because offsets are measured from them. With a parent that has
    // no RectTransform both offsets are 0.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* prt = root->Parent() ? root->Parent()->GetComponent<engine::ui::RectTransform>() : nullptr;
    rt->SetOffsetMin(prt ? prt->OffsetMin() : glm::vec2(0.0f));
    rt->SetOffsetMax(prt ? prt->OffsetMax() : glm::vec2(0.0f));
}

void InsideViewManager::SetCamera(BasicView* view)
{
    if (view->has3DModel)
    {
        // A view opened again while it holds a camera keeps the one it has instead of taking a second.
        if (!view->seeCamera)
        {
            UIInfoCameraManager::Instance().Pop(view->RootNode());
        }
    }
    // Before its first activation a view has not looked for its background, so it is looked up
    // here; Init then finds it set and does not search again.
    if (!view->uibgInited && !view->uibg)
    {
        view->uibg = view->GetGameObject().GetComponentInChildren<UIBackground>(true);
    }
    if (UIBackground* bg = view->uibg.Get())
    {
        bg->SetActive(false);
        bg->Reset(view->LayerName);
    }
}

} // namespace Com::Orvane::Core
