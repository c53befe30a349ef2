#pragma once
// The buff shop on Menu: the next level of each buff, bought by giving up parked vehicles. The list
// is built when the window opens and again after every purchase (GainEvent.UPDATE).
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Gain {

class GainEvent;

class GainView : public Core::ViewOf<GainView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Gain.GainView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;

    void Refresh();

    engine::Ref<Core::OVGridLayout> m_GridLayout;
    engine::Ref<Core::OVButton> m_CloseButton;
    // Shown instead of the list once every buff is at its top level.
    engine::Ref<Core::OVText> m_EmptyText;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnUpdate(GainEvent& e);
    void OnCloseClick();
};

} // namespace Com::Orvane::Scripts::Module::Gain
