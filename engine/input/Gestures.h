#pragma once
// Turns the unclaimed pointer into gestures: touch start when the finger goes down, touch down on
// every frame while it is held (the press frame included), drag start once it has moved more than
// DragThreshold pixels, drag on each later move, drag end and then touch up on release; touch up
// alone for a release without drag. Global listeners get every gesture; per-object TapHandle and
// DragHandle components get those that start on their object.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/input/Gesture.h"

#include <vector>

namespace engine {

class TapHandle;
class DragHandle;

class Gestures
{
  public:
    static constexpr float DragThreshold = 8.0f;

    Delegate<const Gesture&> onTouchStart;
    Delegate<const Gesture&> onTouchDown;
    Delegate<const Gesture&> onTouchUp;
    Delegate<const Gesture&> onDragStart;
    Delegate<const Gesture&> onDrag;
    Delegate<const Gesture&> onDragEnd;

    // Called by Input.
    void PointerPressed(glm::vec2 position);
    void PointerMoved(glm::vec2 position);
    void PointerReleased(glm::vec2 position);
    // The touch was taken away (by the UI): it ends here without notifications.
    void PointerCancelled();
    // Once per frame while the finger is held.
    void Frame(glm::vec2 position);

    bool IsTouching() const { return m_touching; }
    bool IsDragging() const { return m_dragging; }

    // The object under a screen point, as the gestures pick it.
    static GameObject* Pick(glm::vec2 position);

    void AddHandle(TapHandle* h);
    void RemoveHandle(TapHandle* h);
    void AddHandle(DragHandle* h);
    void RemoveHandle(DragHandle* h);

  private:
    Gesture Make(GestureType type, glm::vec2 position);
    void Send(Delegate<const Gesture&>& d, const Gesture& g);
    template <typename H> std::vector<H*> HandlesOn(GameObject* picked, const std::vector<Ref<H>>& list);

    bool m_touching = false;
    bool m_dragging = false;
    glm::vec2 m_start{0.0f};
    glm::vec2 m_last{0.0f};
    double m_startTime = 0.0;
    Ref<GameObject> m_startObject;
    std::vector<Ref<TapHandle>> m_taps;
    std::vector<Ref<DragHandle>> m_drags;
    std::vector<Ref<DragHandle>> m_activeDrags;
};

} // namespace engine
