#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle growing left to right and a
// handle at the fill's end; a press or a drag sets the value from the pointer's position.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler
{
  public:
    const char* TypeName() const override { return "Slider"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    // The fill's own template fields are read after the slider's: lay it out again once all are in.
    void Awake() override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    // Keeps its size and stands centred on the value along the slider's length.
    Ref<RectTransform> handleRect;
    Delegate<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float v, bool sendCallback = true);
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  private:
    void SetFromPointer(glm::vec2 screen);
    void UpdateVisuals();

    float m_value = 0.0f;
};

} // namespace engine::ui
