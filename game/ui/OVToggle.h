#pragma once
// The game's toggle: a click sound when switched on, callbacks with a parameter, and a check mark
// that replaces the target graphic's image while on.
#include "engine/ui/Toggle.h"

#include <any>
#include <functional>

namespace Com::Orvane::Core {

class OVToggle : public engine::ui::Toggle
{
  public:
    using OnToggleChangeParam = std::function<void(std::any, bool)>;

    const char* TypeName() const override { return "OVToggle"; }
    void Awake() override;

    void SetParamCallFunc(OnToggleChangeParam f, std::any param);
    std::function<void()> OnClickFunc;
    virtual void SelfOnValueChanged(bool isOn);

  private:
    OnToggleChangeParam _onToggleChangeParam;
    std::any _param;
    bool m_created = false;
};

} // namespace Com::Orvane::Core
