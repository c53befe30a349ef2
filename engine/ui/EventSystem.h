#pragma once
// One event system per world. It hits the topmost raycast target of all canvases and sends pointer
// down, up, click, enter, exit, drag and scroll to handlers. Its positions are screen pixels with the
// origin at the TOP left (y down). Pointers reach it through engine::Input (bottom-left origin),
// which PointerWiring joins to it when it is made: Input asks it once per press whether the UI takes
// the touch, and the gestures see only touches it did not take. Calling PointerDown/Move/Up directly
// bypasses the gestures and is for tests of the UI alone.
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Component;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

class EventSystem : public System
{
  public:
    EventSystem();
    static EventSystem& Current();

    // Pixels a pointer must move before a press turns into a drag.
    float dragThreshold = 10.0f;

    // Each answers whether the UI took the pointer.
    bool PointerDown(glm::vec2 screen, int pointerId = 0);
    bool PointerMove(glm::vec2 screen, int pointerId = 0);
    bool PointerUp(glm::vec2 screen, int pointerId = 0);
    bool Scroll(glm::vec2 screen, glm::vec2 delta);

    bool IsPointerOverUI(glm::vec2 screen) const { return Raycast(screen) != nullptr; }
    // True while a pointer that went down on UI is held (and for the frame it is released in).
    bool IsPointerClaimed(int pointerId = 0) const;
    int PointersDown() const { return static_cast<int>(m_pointers.size()); }

    // The topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screen) const;
    // Hit targets under a point, topmost first.
    std::vector<GameObject*> RaycastAll(glm::vec2 screen) const;

    // The selected object (an input field being edited), or nullptr.
    GameObject* Selected() const { return m_selected.Get(); }
    void SetSelected(GameObject* node);

    // Keyboard text from the backend goes to the selected input field.
    void TextInput(const std::string& utf8);
    void KeyBackspace();
    void KeySubmit();

    // Screen point of the centre of a node's rectangle (for scripted clicks).
    static glm::vec2 ScreenCenter(GameObject* node);

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    void EndFrame() override;

  private:
    template <typename H> static H* FindHandler(GameObject* from, GameObject** owner = nullptr);
    // The active canvases, drawn first to drawn last.
    std::vector<Canvas*> CanvasesInOrder() const;
    void UpdateHover(PointerEventData& e, GameObject* hit);

    std::vector<Ref<Canvas>> m_canvases;
    std::map<int, PointerEventData> m_pointers;
    // Pointers moving without a press (a mouse), for enter and exit.
    std::map<int, PointerEventData> m_hovers;
    std::map<int, bool> m_claimed;
    std::vector<int> m_releasedThisFrame;
    Ref<GameObject> m_selected;
};

} // namespace engine::ui
