#pragma once
// The diamond window on Menu: the diamond packs of the recharge table and the time-limited offer
// with its rewards and a countdown to the end of its period. The desktop takes no payment: a
// pack or an offer that charges money says so and grants nothing; an offer paid by a video or
// free is taken once a period.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Currency {

class DiamondView : public Core::ViewOf<DiamondView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Currency.DiamondView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    // The countdown ticks in FixedUpdate.
    bool WantsUpdate() const override { return true; }
    void FixedUpdate() override;

    // The remaining ticks as "HH:mm:ss" (hours may pass 23).
    static std::string LimitText(int64_t ticks);
    // Offer slots shown (the template's slot and its copies).
    int ShownOfferSlots() const;

    engine::Ref<Core::OVGridLayout> m_DiamondList;
    engine::Ref<engine::GameObject> m_Offer, m_Price, m_PriceItem, m_AddImage;
    engine::Ref<Core::OVButton> m_CloseButton, m_GainButton;
    engine::Ref<Core::OVText> m_PriceText, m_NumberText, m_OriginalText, m_LimitText, m_GainText;
    float tempTime = 1.0f;
    int64_t resetTime = 0;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void ShowOffer();
    void ShowLimit();
    void ShowGainButton();
    void OnGainClick();
    void OnCloseClick();

    std::vector<engine::Ref<engine::GameObject>> m_slotCopies;
    bool m_waitingForVideo = false;
};

} // namespace Com::Orvane::Scripts::Module::Currency
