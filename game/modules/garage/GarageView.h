#pragma once
// The garage window: the best kart found, with its picture, level and name, how many of the karts
// are found, and the level of the next one to find. Opening it marks every kart found as seen.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Garage {

class GarageView : public Core::ViewOf<GarageView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Garage.GarageView";

    void OnInit() override;

    engine::Ref<Core::OVButton> m_CloseButton;
    engine::Ref<Core::OVText> m_BestName, m_Found, m_Next;
    engine::Ref<engine::ui::Image> m_BestImage;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;
};

} // namespace Com::Orvane::Scripts::Module::Garage
