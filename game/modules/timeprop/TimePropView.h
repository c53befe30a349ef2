#pragma once
// The time prop shop on Menu: every offer of hours or days of income for diamonds. Each row works
// out its coins from the apron when the window opens; the window stays open after a purchase.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::TimeProp {

class TimePropView : public Core::ViewOf<TimePropView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.TimeProp.TimePropView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;

    engine::Ref<Core::OVGridLayout> m_GridLayout;
    engine::Ref<Core::OVButton> m_CloseButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnCloseClick();
};

} // namespace Com::Orvane::Scripts::Module::TimeProp
