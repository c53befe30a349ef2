#pragma once
// The offline popup on Top: the coins earned while away, collected once, plainly, doubled after a
// rewarded video or tripled for 5 diamonds. The amount is worked out when the popup opens, and all
// three buttons pay that same amount.
#include "engine/core/Object.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Offline {

class OfflineView : public Core::ViewOf<OfflineView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Offline.OfflineView";
    static constexpr int DiamondPrice = 5;
    // Coin pieces that rain after a collection.
    static constexpr int ShowerPieces = 50;
    // The grant follows a paid video after this long.
    static constexpr float VideoGrantDelay = 1.0f;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;

    // Opens the popup on Top when a reward is due and above 0.
    static void OpenIfDue();

    const Core::Utils::AlphasInt& Reward() const { return m_reward; }

    engine::Ref<Core::OVText> m_NumText;
    engine::Ref<Core::OVButton> m_CloseButton, m_ADButton, m_DiamondButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
    void Collect(int times);

    Core::Utils::AlphasInt m_reward;
    // One collection per opening, however fast the buttons are pressed.
    bool m_collected = false;
    bool m_waitingForVideo = false;
};

} // namespace Com::Orvane::Scripts::Module::Offline
