#pragma once
// Base of every grid cell: the bound data object, selection state, and press, click and long-press
// handling (a press held longer than m_longPressTime fires the long press and swallows the click).
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/GridLayoutEvent.h"

#include <functional>

namespace Com::Orvane::Core {

class OVGridLayout;

class OVGridRender : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerClickHandler
{
  public:
    const char* TypeName() const override { return "OVGridRender"; }
    void Awake() override;
    void Update() override;

    // The set-up hook, run once when the cell is created.
    virtual void OnCreate() {}
    virtual void OnSetData(const GridItem& /*data*/) {}
    virtual void OnClick(const GridItem& /*data*/) {}
    virtual void OnLongPress(const GridItem& /*data*/) {}
    virtual void OnSelect() {}
    virtual void OnUnSelect() {}

    void SetData(const GridItem& data);
    void Invalidate() { m_renderData.reset(); }
    void RunSetUp();

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    GridItem m_renderData;
    bool m_bSelect = false;
    OVGridLayout* m_owner = nullptr;
    float m_longPressTime = 1.0f;
    bool m_isStartPress = false;
    double m_curPointDownTime = 0.0;
    bool m_longPressTrigger = false;
    std::function<void(OVGridRender*)> onPointerClick;
    std::function<void(OVGridRender*)> onPointerLongPress;

  private:
    bool m_setUpDone = false;
};

} // namespace Com::Orvane::Core
