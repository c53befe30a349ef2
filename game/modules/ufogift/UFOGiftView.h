#pragma once
// The gift window a tapped drone opens on BackGround: one gift drawn at every opening, taken for 3
// diamonds or after a rewarded video (straight away while a guide runs). A gift is taken once per
// opening; closing the window without it lets it go.
#include "engine/core/Object.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/ui/BasicView.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::UFOGift {

class UFOGiftView : public Core::ViewOf<UFOGiftView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.UFOGift.UFOGiftView";
    static constexpr int DiamondPrice = 3;
    static constexpr int IconWidth = 568;
    // The gift follows a paid video (or the guide's skipped one) after this long.
    static constexpr float PayoutDelay = 1.0f;

    void OnInit() override;
    void OnClose() override;

    // Shows the reward of that type and amount as the offer.
    void SetReward(Reward::RewardType type, int amount);
    bool HasOffer() const { return m_hasOffer; }
    const Reward::RewardInfo& Offer() const { return rewardInfo; }

    engine::Ref<Core::OVButton> m_CloseButton, m_VideoButton, m_DiamondBuyButton;
    engine::Ref<Core::OVText> m_GiftDescribeText, m_GiftDescribe, m_GiftDescribe2;
    engine::Ref<engine::ui::Image> m_GiftIconImage;
    Reward::RewardInfo rewardInfo;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnCloseClick();
    void OnDiamondClick();
    void OnVideoClick();
    void Payout();
    void ShowOffer(bool shown);
    void CloseView();

    bool m_hasOffer = false;
    // Set once the gift is on its way: a second press grants nothing more.
    bool m_taken = false;
    bool m_waitingForVideo = false;
};

} // namespace Com::Orvane::Scripts::Module::UFOGift
