#pragma once
// The sell area beside the recycle bin: tells the board while a pointer is over it.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Com::Orvane::Scripts::Module::MainPage {

// Binds the pointer entering and leaving its node to the main page's bin handlers.
class MainPageBinHover : public engine::Component,
                         public engine::ui::IPointerEnterHandler,
                         public engine::ui::IPointerExitHandler
{
  public:
    const char* TypeName() const override { return "MainPageBinHover"; }
    bool WantsUpdate() const override { return false; }
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
