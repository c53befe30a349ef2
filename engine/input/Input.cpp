#include "engine/input/Input.h"

#include "engine/input/Gestures.h"

#include <algorithm>

namespace engine {

// Scripts run on unscaled time so that a paused time scale does not freeze the finger.
double Input::Now() const
{
    return World::Current().GetTime().unscaledTime;
}

void Input::Queue(PointerAction action, glm::vec2 position)
{
    m_queue.push_back({action, position});
    m_queuedPosition = position;
}

void Input::Press(float x, float y)
{
    Queue(PointerAction::Press, {x, y});
}
void Input::Move(float x, float y)
{
    Queue(PointerAction::Move, {x, y});
}
void Input::Release()
{
    Queue(PointerAction::Release, m_queuedPosition);
}

double Input::ScriptEnd() const
{
    // A new script starts after the ones already waiting, so two taps are two touches.
    double end = Now();
    for (const auto& s : m_script)
    {
        end = std::max(end, s.at);
    }
    return end;
}

void Input::TapAt(float x, float y)
{
    double start = ScriptEnd();
    m_script.push_back({start, {PointerAction::Press, {x, y}}});
    // "One frame later": due on the frame after the press is fed.
    m_script.push_back({start + 1e-6, {PointerAction::Release, {x, y}}});
}

void Input::DragPath(float x1, float y1, float x2, float y2, float seconds)
{
    double start = ScriptEnd();
    double duration = std::max(0.0, static_cast<double>(seconds));
    m_script.push_back({start, {PointerAction::Press, {x1, y1}}});
    Scripted move{start + 1e-6, {PointerAction::Move, {x2, y2}}};
    move.interpolate = true;
    move.from = {x1, y1};
    move.to = {x2, y2};
    move.startTime = start;
    move.duration = duration;
    m_script.push_back(move);
    m_script.push_back({start + duration + 2e-6, {PointerAction::Release, {x2, y2}}});
}

void Input::FeedScript()
{
    double now = Now();
    // At most one scripted step per frame, so a press and its release never share a frame.
    if (m_script.empty() || m_script.front().at > now + 1e-9)
    {
        return;
    }
    Scripted& s = m_script.front();
    if (!s.interpolate)
    {
        m_queue.push_back(s.event);
        m_queuedPosition = s.event.position;
        m_script.pop_front();
        return;
    }
    double f = s.duration <= 0.0 ? 1.0 : std::clamp((now - s.startTime) / s.duration, 0.0, 1.0);
    glm::vec2 p = s.from + (s.to - s.from) * static_cast<float>(f);
    m_queue.push_back({PointerAction::Move, p});
    m_queuedPosition = p;
    if (f >= 1.0)
    {
        m_script.pop_front();
        // The release follows on the next frame.
        if (!m_script.empty())
        {
            m_script.front().at = std::min(m_script.front().at, now + 1e-6);
        }
    }
}

void Input::ClaimPointer()
{
    if (m_down && !m_claimed)
    {
        m_claimed = true;
        if (auto* g = World::Current().Find<Gestures>())
        {
            g->PointerCancelled();
        }
    }
}

void Input::Handle(const PointerEvent& e)
{
    Gestures& gestures = World::Current().Get<Gestures>();
    switch (e.action)
    {
    case PointerAction::Press:
        if (m_down)
        {
            // A second press without a release: end the first touch before starting the next.
            Handle({PointerAction::Release, m_position});
        }
        m_down = true;
        m_position = e.position;
        m_claimed = uiHitTest && uiHitTest(e.position);
        onPointer(e);
        if (!m_claimed)
        {
            gestures.PointerPressed(e.position);
        }
        break;
    case PointerAction::Move:
        m_position = e.position;
        onPointer(e);
        if (m_down && !m_claimed)
        {
            gestures.PointerMoved(e.position);
        }
        break;
    case PointerAction::Release:
        if (!m_down)
        {
            return;
        }
        m_position = e.position;
        m_down = false;
        onPointer(e);
        if (!m_claimed)
        {
            gestures.PointerReleased(e.position);
        }
        m_claimed = false;
        break;
    }
}

void Input::BeginFrame()
{
    FeedScript();
    while (!m_queue.empty())
    {
        PointerEvent e = m_queue.front();
        m_queue.pop_front();
        Handle(e);
    }
    if (m_down && !m_claimed)
    {
        World::Current().Get<Gestures>().Frame(m_position);
    }
}

} // namespace engine
