/*
 * Runs one touch at a time through a small state machine: pressed, possibly dragging, then
 * released or cancelled. Make builds each notification from the stored start and last positions,
 * so these must be updated in the right order around it. Handles register themselves and are
 * matched against the object picked at the press. Those chosen when a drag starts stay its targets
 * until it ends, wherever the finger goes.
 */
#include "engine/input/Gestures.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/DragHandle.h"
#include "engine/input/TapHandle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* Gestures::Pick(glm::vec2 position)
{
    Camera* cam = Camera::Main();
    World* w = World::CurrentOrNull();
    if (!cam || !w)
    {
        return nullptr;
    }
    RaycastHit hit;
    // The camera's culling mask limits the hits, so objects it does not render are not picked.
    // Without a camera or a world nothing is picked.
    if (w->Get<Physics>().Raycast(cam->ScreenPointToRay(position), hit, Physics::Infinity,
                                  cam->CullingMask() & Physics::DefaultRaycastLayers))
    {
        return hit.gameObject();
    }
    return nullptr;
}

Gesture Gestures::Make(GestureType type, glm::vec2 position)
{
    Gesture g;
    g.type = type;
    g.position = position;
    g.startPosition = m_start;
    g.deltaPosition = position - m_last;
    g.elapsed = static_cast<float>(World::Current().GetTime().time - m_startTime);
    g.pickedObject = Pick(position);
    return g;
}

void Gestures::Send(Delegate<const Gesture&>& d, const Gesture& g)
{
    d(g);
}

template <typename H> std::vector<H*> Gestures::HandlesOn(GameObject* picked, const std::vector<Ref<H>>& list)
{
    std::vector<H*> out;
    if (!picked)
    {
        return out;
    }
    for (const auto& h : list)
    {
        // A handle matches when the picked object is its own or lies below it, so a collider on a
        // child triggers the parent's handle. Several handles can match the same pick.
        if (h && h->IsActiveAndEnabled() &&
            (picked == &h->GetGameObject() || picked->IsChildOf(&h->GetGameObject())))
        {
            out.push_back(h.Get());
        }
    }
    return out;
}

void Gestures::PointerPressed(glm::vec2 position)
{
    m_touching = true;
    m_dragging = false;
    m_start = position;
    m_last = position;
    // The start time and positions are stored before Make reads them, which gives this first
    // notification zero elapsed time and zero movement.
    m_startTime = World::Current().GetTime().time;
    Gesture g = Make(GestureType::TouchStart, position);
    m_startObject = g.pickedObject;
    Send(onTouchStart, g);
}

void Gestures::Frame(glm::vec2 position)
{
    if (!m_touching)
    {
        return;
    }
    Gesture g = Make(GestureType::TouchDown, position);
    // A held finger reports no movement here; m_last stays unchanged so that the next drag still
    // gets its full delta.
    g.deltaPosition = glm::vec2(0.0f);
    Send(onTouchDown, g);
}

void Gestures::PointerMoved(glm::vec2 position)
{
    if (!m_touching || position == m_last)
    {
        return;
    }
    if (!m_dragging)
    {
        // m_last is left alone below the threshold, so the first drag covers the whole way from
        // the press: moves to 5 and then 12 pixels give a delta of 12.
        if (glm::length(position - m_start) <= DragThreshold)
        {
            return;
        }
        m_dragging = true;
        // The drag start reports where the finger went down and what it went down on.
        Gesture start = Make(GestureType::DragStart, m_start);
        start.deltaPosition = glm::vec2(0.0f);
        // Replaces the new pick, since another object may have come under the start point after
        // the press.
        start.pickedObject = m_startObject;
        m_activeDrags.clear();
        for (DragHandle* h : HandlesOn(m_startObject.Get(), m_drags))
        {
            m_activeDrags.emplace_back(h);
        }
        // Global listeners hear of the start before the handles do; for moves and the end, the
        // handles come first.
        Send(onDragStart, start);
        // Iterates over a copy because a callback may cancel the touch, which empties
        // m_activeDrags.
        for (auto& h : std::vector<Ref<DragHandle>>(m_activeDrags))
        {
            if (h)
            {
                h->BeginDrag(start);
            }
        }
    }
    // Make needs the old m_last for the delta, so it is updated only afterwards.
    Gesture g = Make(GestureType::Drag, position);
    m_last = position;
    for (auto& h : std::vector<Ref<DragHandle>>(m_activeDrags))
    {
        // Skips handles that are gone, were disabled during the drag or whose BeginDrag found no
        // point on the plane.
        if (h && h->IsDragging())
        {
            h->ContinueDrag(g);
        }
    }
    Send(onDrag, g);
}

void Gestures::PointerReleased(glm::vec2 position)
{
    if (!m_touching)
    {
        return;
    }
    if (position != m_last)
    {
        // The release position counts as a last move, so a jump beyond the threshold still becomes
        // a drag and not a tap.
        PointerMoved(position);
    }
    m_touching = false;
    if (m_dragging)
    {
        m_dragging = false;
        Gesture end = Make(GestureType::DragEnd, position);
        // Takes the list out first, leaving m_activeDrags empty before any callback runs.
        for (auto& h : std::exchange(m_activeDrags, {}))
        {
            if (h && h->IsDragging())
            {
                h->EndDrag(end);
            }
        }
        Send(onDragEnd, end);
    }
    else
    {
        Gesture tap = Make(GestureType::Tap, position);
        GameObject* over = tap.PickedObject();
        // A tap needs the release over the very object that was pressed; a press and release on
        // two children of one handle do not count.
        if (over && m_startObject.Get() == over)
        {
            for (TapHandle* h : HandlesOn(over, m_taps))
            {
                Ref<TapHandle> keep(h);
                if (keep)
                {
                    keep->onTap(tap);
                }
            }
        }
    }
    Gesture up = Make(GestureType::TouchUp, position);
    Send(onTouchUp, up);
    m_startObject.Reset();
}

void Gestures::PointerCancelled()
{
    for (auto& h : std::exchange(m_activeDrags, {}))
    {
        if (h)
        {
            // Only clears the handle's flag, so its onDragEnd does not fire.
            h->CancelDrag();
        }
    }
    m_touching = false;
    m_dragging = false;
    m_startObject.Reset();
}

void Gestures::AddHandle(TapHandle* h)
{
    if (std::find(m_taps.begin(), m_taps.end(), h) == m_taps.end())
    {
        m_taps.emplace_back(h);
    }
}
void Gestures::RemoveHandle(TapHandle* h)
{
    // Also sweeps out entries whose handle no longer exists.
    std::erase_if(m_taps, [h](const Ref<TapHandle>& r) { return !r || r.Get() == h; });
}
void Gestures::AddHandle(DragHandle* h)
{
    if (std::find(m_drags.begin(), m_drags.end(), h) == m_drags.end())
    {
        m_drags.emplace_back(h);
    }
}
void Gestures::RemoveHandle(DragHandle* h)
{
    std::erase_if(m_drags, [h](const Ref<DragHandle>& r) { return !r || r.Get() == h; });
}

} // namespace engine
