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

void CollectHits(GameObject* node, glm::vec2 p, std::vector<GameObject*>& hits, bool parentBlocks = false)
{
    if (!node->ActiveInHierarchy())
    {
        return;
    }
    // Below a node that takes rays only the node's own group can still refuse them: walking every
    // ancestor's groups again for each node made a tap cost the square of the tree's depth.
    if (!parentBlocks && !CanvasGroup::BlocksRaycasts(node))
    {
        return;
    }
    if (auto* group = parentBlocks ? node->GetComponent<CanvasGroup>() : nullptr;
        group && group->Enabled() && !group->blocksRaycasts)
    {
        return;
    }
    auto* g = node->GetComponent<Graphic>();
    if (g && g->Enabled() && g->raycastTarget)
    {
        auto* rt = node->GetComponent<RectTransform>();
        if (rt)
        {
            Rect r = rt->WorldRect();
            if (r.Size().x > 0 && r.Size().y > 0 && r.Contains(p) && InsideMasks(node, p))
            {
                hits.push_back(node);
            }
        }
    }
    for (size_t i = 0; i < node->ChildCount(); ++i)
    {
        CollectHits(node->Child(i), p, hits, true);
    }
}

} // namespace

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 screen) const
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
    std::vector<GameObject*> hits;
    for (Canvas* c : canvases)
    {
        CollectHits(&c->GetGameObject(), c->ScreenToCanvas(screen), hits);
    }
    // Later in drawing order is drawn over earlier.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const
{
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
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
