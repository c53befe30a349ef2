#pragma once
// A viewport over a larger content rectangle, dragged or scrolled vertically and/or horizontally,
// kept inside its bounds, with inertia that decays by decelerationRate per second. The normalized
// position runs 0..1 (vertical: 1 = top; horizontal: 0 = left). onValueChanged hears every move.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler, public IPointerDownHandler
{
  public:
    const char* TypeName() const override { return "ScrollRect"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void LateUpdate() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // the node itself when not set
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;
    Delegate<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetVerticalNormalizedPosition(float v);
    void SetHorizontalNormalizedPosition(float v);
    glm::vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    RectTransform* Viewport() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  private:
    // Moves the content by a canvas-space offset, clamped to the bounds; answers the applied offset.
    glm::vec2 MoveContent(glm::vec2 canvasDelta);
    void NotifyIfMoved();
    float ContentScale() const;

    bool m_dragging = false;
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_lastNotified{-1.0f};
    glm::vec2 m_lastContentPos{0.0f};
};

} // namespace engine::ui
