#include "engine/ui/EventSystem.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerWiring.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

EventSystem::EventSystem()
{
    PointerWiring::Connect(World::Current());
}

EventSystem& EventSystem::Current()
{
    return World::Current().Get<EventSystem>();
}

void EventSystem::RegisterCanvas(Canvas* canvas)
{
    for (auto& c : m_canvases)
    {
        if (c.Get() == canvas)
        {
            return;
        }
    }
    m_canvases.emplace_back(canvas);
}

void EventSystem::UnregisterCanvas(Canvas* canvas)
{
    m_canvases.erase(std::remove_if(m_canvases.begin(), m_canvases.end(),
                                    [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; }),
                     m_canvases.end());
}

namespace {

bool InsideMasks(const GameObject* node, glm::vec2 canvasPoint)
{
    for (const GameObject* o = node->Parent(); o; o = o->Parent())
    {
        if (auto* m = o->GetComponent<Mask>(); m && m->Enabled())
        {
            auto* rt = o->GetComponent<RectTransform>();
            if (rt && !rt->WorldRect().Contains(canvasPoint))
            {
                return false;
            }
        }
    }
    return true;
}

// A node on the way down a ray cast with its rectangle, placed from its parent's only when asked:
// asking each node's WorldRect walked all its parents again.
struct Placed
{
    const Placed* parent = nullptr;
    GameObject* node = nullptr;
    // The node's first component of each kind a ray cast asks about, found in one pass.
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    mutable bool placed = false;
    mutable Rect rect;
    mutable glm::vec2 scale{1.0f};
    mutable glm::vec2 size{0.0f};

    // Only for a node with a rectangle.
    const Rect& WorldRect() const
    {
        if (!placed)
        {
            placed = true;
            // The parent's rectangle is the parent of ours exactly when the parent node has one.
            if (parent && parent->rt)
            {
                parent->WorldRect();
                rt->PlaceUnder(parent->rect, parent->scale, parent->size, rect, scale, size);
            }
            else
            {
                rt->Compute(rect, scale, size);
            }
        }
        return rect;
    }
};

Placed Place(const Placed* parent, GameObject* node)
{
    Placed at;
    at.parent = parent;
    at.node = node;
    for (const auto& c : node->Components())
    {
        if (c->IsDestroyPending())
        {
            continue;
        }
        Component* raw = c.get();
        if (!at.rt)
        {
            at.rt = GameObject::As<RectTransform>(raw);
        }
        if (!at.graphic)
        {
            at.graphic = GameObject::As<Graphic>(raw);
        }
        if (!at.mask)
        {
            at.mask = GameObject::As<Mask>(raw);
        }
        if (!at.group)
        {
            at.group = GameObject::As<CanvasGroup>(raw);
        }
    }
    return at;
}

// Whether rays reach the node and its subtree at all. Below a node that takes rays only the node's
// own activity and group can still refuse them: walking every ancestor's groups again for each node
// made a tap cost the square of the tree's depth.
bool ReachesNode(const Placed* parent, const GameObject* node)
{
    // Below a node the walk entered, the parent is active in the hierarchy.
    return parent ? node->ActiveSelf() && !node->IsBuilding() : node->ActiveInHierarchy();
}

bool TakesRays(const Placed& at)
{
    if (!at.parent)
    {
        return CanvasGroup::BlocksRaycasts(at.node);
    }
    return !(at.group && at.group->Enabled() && !at.group->blocksRaycasts);
}

// The node itself is hit. Its masks are the walk's business: a subtree outside an enabled mask is
// never entered, and the masks above the walk's root are checked once per canvas.
bool IsHit(const Placed& at, glm::vec2 p)
{
    Graphic* g = at.graphic;
    if (!g || !g->Enabled() || !g->raycastTarget || !at.rt)
    {
        return false;
    }
    const Rect& r = at.WorldRect();
    return r.Size().x > 0 && r.Size().y > 0 && r.Contains(p);
}

// Whether a hit can lie below the node: not when it has no children, nor when it clips to a
// rectangle the point is outside of.
bool ChildrenReachable(const Placed& at, glm::vec2 p)
{
    if (at.node->ChildCount() == 0)
    {
        return false;
    }
    if (Mask* m = at.mask; m && m->Enabled() && at.rt)
    {
        return at.WorldRect().Contains(p);
    }
    return true;
}

// Every hit in drawing order (a node before its children, children in order).
void CollectHits(const Placed* parent, GameObject* node, glm::vec2 p, std::vector<GameObject*>& hits)
{
    if (!ReachesNode(parent, node))
    {
        return;
    }
    Placed at = Place(parent, node);
    if (!TakesRays(at))
    {
        return;
    }
    if (IsHit(at, p))
    {
        hits.push_back(node);
    }
    if (!ChildrenReachable(at, p))
    {
        return;
    }
    for (size_t i = 0; i < node->ChildCount(); ++i)
    {
        CollectHits(&at, node->Child(i), p, hits);
    }
}

// The last hit in drawing order, found walking that order backwards: children last to first, then
// the node; the walk stops at the first hit.
GameObject* TopHit(const Placed* parent, GameObject* node, glm::vec2 p)
{
    if (!ReachesNode(parent, node))
    {
        return nullptr;
    }
    Placed at = Place(parent, node);
    if (!TakesRays(at))
    {
        return nullptr;
    }
    if (ChildrenReachable(at, p))
    {
        for (size_t i = node->ChildCount(); i-- > 0;)
        {
            if (GameObject* hit = TopHit(&at, node->Child(i), p))
            {
                return hit;
            }
        }
    }
    return IsHit(at, p) ? node : nullptr;
}

} // namespace

std::vector<Canvas*> EventSystem::CanvasesInOrder() const
{
    std::vector<Canvas*> canvases;
    for (const auto& c : m_canvases)
    {
        if (c && c->IsActiveAndEnabled())
        {
            canvases.push_back(c.Get());
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 screen) const
{
    std::vector<GameObject*> hits;
    for (Canvas* c : CanvasesInOrder())
    {
        glm::vec2 p = c->ScreenToCanvas(screen);
        if (InsideMasks(&c->GetGameObject(), p))
        {
            CollectHits(nullptr, &c->GetGameObject(), p, hits);
        }
    }
    // Later in drawing order is drawn over earlier.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const
{
    auto canvases = CanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        GameObject* root = &(*it)->GetGameObject();
        glm::vec2 p = (*it)->ScreenToCanvas(screen);
        if (!InsideMasks(root, p))
        {
            continue;
        }
        if (GameObject* hit = TopHit(nullptr, root, p))
        {
            return hit;
        }
    }
    return nullptr;
}

template <typename H> H* EventSystem::FindHandler(GameObject* from, GameObject** owner)
{
    for (GameObject* o = from; o; o = o->Parent())
    {
        for (const auto& c : o->Components())
        {
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled())
            {
                if (owner)
                {
                    *owner = o;
                }
                return h;
            }
        }
    }
    return nullptr;
}

void EventSystem::UpdateHover(PointerEventData& e, GameObject* hit)
{
    GameObject* old = e.pointerEnter.Get();
    if (old == hit)
    {
        return;
    }
    e.pointerEnter = hit;
    // Moving between parts of one handler's object is no exit and no enter.
    GameObject* oldOwner = nullptr;
    GameObject* newOwner = nullptr;
    auto* oldExit = old ? FindHandler<IPointerExitHandler>(old, &oldOwner) : nullptr;
    if (hit)
    {
        FindHandler<IPointerExitHandler>(hit, &newOwner);
    }
    if (oldExit && oldOwner != newOwner)
    {
        oldExit->OnPointerExit(e);
    }
    GameObject* enterOwner = nullptr;
    if (auto* enter = hit ? FindHandler<IPointerEnterHandler>(hit, &enterOwner) : nullptr)
    {
        GameObject* oldEnterOwner = nullptr;
        if (!old || FindHandler<IPointerEnterHandler>(old, &oldEnterOwner) == nullptr ||
            oldEnterOwner != enterOwner)
        {
            enter->OnPointerEnter(e);
        }
    }
}

bool EventSystem::PointerDown(glm::vec2 screen, int pointerId)
{
    PointerEventData& e = m_pointers[pointerId];
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = screen;
    e.pressPosition = screen;
    // A hovering mouse that presses is already inside what it hovers: no second enter.
    if (auto h = m_hovers.find(pointerId); h != m_hovers.end())
    {
        e.pointerEnter = h->second.pointerEnter;
        m_hovers.erase(h);
    }
    GameObject* hit = Raycast(screen);
    m_claimed[pointerId] = hit != nullptr;
    UpdateHover(e, hit);
    if (!hit)
    {
        return false;
    }
    e.rawPointerPress = hit;
    e.eligibleForClick = true;
    GameObject* owner = nullptr;
    if (auto* down = FindHandler<IPointerDownHandler>(hit, &owner))
    {
        e.pointerPress = owner;
        down->OnPointerDown(e);
    }
    else if (FindHandler<IPointerClickHandler>(hit, &owner))
    {
        e.pointerPress = owner;
    }
    // Pressing elsewhere ends editing of an input field.
    if (m_selected && m_selected.Get() != e.pointerPress.Get())
    {
        SetSelected(nullptr);
    }
    if (FindHandler<IDragHandler>(hit, &owner))
    {
        e.pointerDrag = owner;
    }
    return true;
}

bool EventSystem::PointerMove(glm::vec2 screen, int pointerId)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
    {
        // Hovering without a press still enters and leaves what it passes over.
        PointerEventData& h = m_hovers[pointerId];
        h.pointerId = pointerId;
        h.delta = screen - h.position;
        h.position = screen;
        GameObject* hit = Raycast(screen);
        UpdateHover(h, hit);
        return hit != nullptr;
    }
    PointerEventData& e = it->second;
    e.delta = screen - e.position;
    e.position = screen;
    UpdateHover(e, Raycast(screen));
    GameObject* dragOwner = e.pointerDrag.Get();
    if (dragOwner)
    {
        auto* drag = FindHandler<IDragHandler>(dragOwner);
        if (drag && !e.dragging && glm::length(screen - e.pressPosition) >= dragThreshold)
        {
            e.dragging = true;
            e.eligibleForClick = false;
            drag->OnBeginDrag(e);
        }
        if (drag && e.dragging)
        {
            drag->OnDrag(e);
        }
    }
    return m_claimed[pointerId];
}

bool EventSystem::PointerUp(glm::vec2 screen, int pointerId)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
    {
        return false;
    }
    PointerEventData e = it->second;
    m_pointers.erase(it);
    m_releasedThisFrame.push_back(pointerId);
    e.delta = screen - e.position;
    e.position = screen;
    GameObject* hit = Raycast(screen);
    if (GameObject* press = e.pointerPress.Get())
    {
        if (auto* up = FindHandler<IPointerUpHandler>(press))
        {
            up->OnPointerUp(e);
        }
        GameObject* clickOwner = nullptr;
        auto* click = hit ? FindHandler<IPointerClickHandler>(hit, &clickOwner) : nullptr;
        if (click && clickOwner == press && e.eligibleForClick)
        {
            click->OnPointerClick(e);
        }
    }
    if (e.dragging)
    {
        if (GameObject* d = e.pointerDrag.Get())
        {
            if (auto* drag = FindHandler<IDragHandler>(d))
            {
                drag->OnEndDrag(e);
            }
        }
    }
    UpdateHover(e, nullptr);
    return m_claimed[pointerId];
}

bool EventSystem::Scroll(glm::vec2 screen, glm::vec2 delta)
{
    GameObject* hit = Raycast(screen);
    if (!hit)
    {
        return false;
    }
    PointerEventData e;
    e.position = screen;
    e.scrollDelta = delta;
    e.pointerEnter = hit;
    if (auto* h = FindHandler<IScrollHandler>(hit))
    {
        h->OnScroll(e);
    }
    return true;
}

bool EventSystem::IsPointerClaimed(int pointerId) const
{
    auto it = m_claimed.find(pointerId);
    return it != m_claimed.end() && it->second;
}

void EventSystem::EndFrame()
{
    for (int id : m_releasedThisFrame)
    {
        if (!m_pointers.count(id))
        {
            m_claimed.erase(id);
        }
    }
    m_releasedThisFrame.clear();
}

void EventSystem::SetSelected(GameObject* node)
{
    GameObject* old = m_selected.Get();
    if (old == node)
    {
        return;
    }
    m_selected = node;
    if (old)
    {
        if (auto* field = old->GetComponent<InputField>())
        {
            field->OnDeselect();
        }
    }
}

void EventSystem::TextInput(const std::string& utf8)
{
    if (GameObject* s = m_selected.Get())
    {
        if (auto* field = s->GetComponent<InputField>())
        {
            field->InsertText(utf8);
        }
    }
}

void EventSystem::KeyBackspace()
{
    if (GameObject* s = m_selected.Get())
    {
        if (auto* field = s->GetComponent<InputField>())
        {
            field->Backspace();
        }
    }
}

void EventSystem::KeySubmit()
{
    if (GameObject* s = m_selected.Get())
    {
        if (auto* field = s->GetComponent<InputField>())
        {
            field->Submit();
        }
    }
}

glm::vec2 EventSystem::ScreenCenter(GameObject* node)
{
    auto* rt = node ? node->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = node ? node->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas)
    {
        return glm::vec2(-1.0f);
    }
    return canvas->CanvasToScreen(rt->WorldRect().Center());
}

} // namespace engine::ui
