#pragma once
// The jump prompt: the bought vehicle (lower card) and the one several levels up (upper card). The
// upper one for 3 diamonds or a video; closing takes the bought one, which is already paid.
#include "engine/core/Object.h"
#include "game/modules/jump/VehicleShowInfo.h"
#include "game/ui/BasicView.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Jump {

class JumpView : public Core::ViewOf<JumpView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Jump.JumpView";
    static constexpr int DiamondPrice = 3;
    static constexpr float VideoDelay = 1.0f;

    void OnInit() override;
    void OnClose() override;
    void SetCards(const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down);

    // The cards shown: the offered vehicle and the bought one.
    Hero::VehicleShowInfo upCard, downCard;

    engine::Ref<Core::OVButton> costButton, freeButton, closeButton;
    engine::Ref<engine::ui::Image> upVehicleImage, downVehicleImage;
    engine::Ref<Core::OVText> upVehicleLevelText, upVehicleText, downVehicleLevelText, downVehicleText;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnCostClick();
    void OnFreeClick();
    void OnCloseClick();
    // Runs one of the two deliveries once and forgets both.
    void Deliver(bool upgrade);
    void Close();
};

} // namespace Com::Orvane::Scripts::Module::Jump
