#pragma once
// Raw pointer input of a world and the gesture layer above it.
//
// Pointer events enter through Press/Move/Release in screen pixels (origin bottom left, y up, as
// cameras use; the desktop backend flips its window y). They are queued and handled in order at
// the start of the next frame (BeginFrame), so events fed between frames behave the same whether
// they come from the backend, a test or the console.
//
// The UI takes a pointer before the board sees it: set `uiHitTest`, which is asked once per press
// with the press position; when it answers true, the whole touch (press, moves, release) is the
// UI's and the gestures see none of it. A UI that decides later can call ClaimPointer() during the
// touch; gestures then see no more of it (a drag already running ends without a drag end).
// `onPointer` reports every raw event to whoever routes pointers itself (the UI event system),
// before gestures run, whether claimed or not.
#include "engine/core/Delegate.h"
#include "engine/core/World.h"

#include <glm/glm.hpp>

#include <deque>
#include <functional>

namespace engine {

enum class PointerAction
{
    Press,
    Move,
    Release
};

struct PointerEvent
{
    PointerAction action = PointerAction::Press;
    glm::vec2 position{0.0f};
};

class Input : public System
{
  public:
    void Press(float x, float y);
    void Move(float x, float y);
    // Releases at the last position.
    void Release();

    // Press at (x, y) now and release one frame later.
    void TapAt(float x, float y);
    // Press at the start, move in a straight line over `seconds` of game time (one move per frame),
    // release at the end.
    void DragPath(float x1, float y1, float x2, float y2, float seconds);
    // Whether scripted taps or drags are still feeding events.
    bool IsScriptRunning() const { return !m_script.empty(); }

    // While a scripted drag moves (its press handled, its end point not yet reached): the unscaled
    // time at which it gets there; negative otherwise. A frame of any length feeds one move, to
    // where the finger is at that frame's end.
    double ScriptMoveEnd() const
    {
        return m_down && !m_script.empty() && m_script.front().interpolate
                   ? m_script.front().startTime + m_script.front().duration
                   : -1.0;
    }

    // State after the events handled so far.
    bool IsPointerDown() const { return m_down; }
    glm::vec2 PointerPosition() const { return m_position; }
    bool IsPointerClaimedByUI() const { return m_claimed; }
    void ClaimPointer();

    std::function<bool(glm::vec2)> uiHitTest;
    Delegate<const PointerEvent&> onPointer;

    void BeginFrame() override;

  private:
    struct Scripted
    {
        double at;
        PointerEvent event;
        // A drag script moves every frame between two points.
        bool interpolate = false;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        double startTime = 0.0;
        double duration = 0.0;
    };
    void Queue(PointerAction action, glm::vec2 position);
    void Handle(const PointerEvent& e);
    void FeedScript();
    double Now() const;
    double ScriptEnd() const;

    std::deque<PointerEvent> m_queue;
    std::deque<Scripted> m_script;
    glm::vec2 m_position{0.0f};
    glm::vec2 m_queuedPosition{0.0f};
    bool m_down = false;
    bool m_claimed = false;
};

} // namespace engine
