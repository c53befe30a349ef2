#pragma once
// A selectable that runs its click callbacks when a press is released over it.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler
{
  public:
    const char* TypeName() const override { return "Button"; }

    Delegate<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // A click from code, with the same checks as the pointer's.
    void Click();
};

} // namespace engine::ui
