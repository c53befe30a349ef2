/*
 * Runs the gift window from the draw to the payout. OnInit has UFOGiftModel draw a goods row and
 * SetReward turns it into rewardInfo, the offer both buy buttons hand out. Diamonds grant it at
 * once, while a video or a running guide goes through Payout, which grants it after a delay; both
 * ways end in CloseView. The flags m_hasOffer, m_taken and m_waitingForVideo guard both buttons,
 * so one press shuts out the other.
 */
#include "game/modules/ufogift/UFOGiftView.h"

#include "engine/core/Log.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/config/CfgGoods.h"
#include "game/core/ETimer.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/ufogift/UFOGiftModel.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::UFOGift {

using Player::PlayerInfoModel;

void UFOGiftView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_VideoButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_VideoButton");
    m_DiamondBuyButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_DiamondBuyButton");
    m_GiftDescribeText = engine::FieldComponent<Core::OVText>(context, fields, "m_GiftDescribeText");
    m_GiftDescribe = engine::FieldComponent<Core::OVText>(context, fields, "m_GiftDescribe");
    m_GiftDescribe2 = engine::FieldComponent<Core::OVText>(context, fields, "m_GiftDescribe2");
    m_GiftIconImage = engine::FieldComponent<engine::ui::Image>(context, fields, "m_GiftIconImage");
}

// The flags and rewardInfo are set back before the goods check, so a draw without a gift can't
// leave the previous opening's reward on offer.
void UFOGiftView::OnInit()
{
    m_taken = false;
    m_waitingForVideo = false;
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* b = m_VideoButton.Get())
    {
        b->SetOnClickFunc([this] { OnVideoClick(); });
    }
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    auto& model = UFOGiftModel::Instance();
    model.InitData();
    const CfgGoods* goods = model.Goods();
    rewardInfo = Reward::RewardInfo();
    // In this window max_plane_num holds the reward type, 1 to 7, and level_up_exp the amount. The
    // range is checked before the number is cast to RewardType; anything outside it counts as no
    // gift.
    if (!goods || goods->max_plane_num < 1 || goods->max_plane_num > 7)
    {
        ShowOffer(false);
        return;
    }
    if (auto* b = m_DiamondBuyButton.Get())
    {
        b->SetOnClickFunc([this] { OnDiamondClick(); });
    }
    SetReward(static_cast<Reward::RewardType>(goods->max_plane_num), goods->level_up_exp);
}

void UFOGiftView::OnClose()
{
    // A video result that comes after the close finds this flag down and pays nothing.
    m_waitingForVideo = false;
}

// The title text stays visible either way and only changes its words; the icon, the reward text
// and both buy buttons are switched with the offer.
void UFOGiftView::ShowOffer(bool shown)
{
    m_hasOffer = shown;
    auto show = [shown](engine::Component* c) {
        if (c)
        {
            c->GetGameObject().SetActive(shown);
        }
    };
    show(m_GiftIconImage.Get());
    show(m_GiftDescribeText.Get());
    show(m_DiamondBuyButton.Get());
    show(m_VideoButton.Get());
    if (auto* t = m_GiftDescribe.Get())
    {
        auto& texts = Core::LanguageManager::Instance();
        t->SetText(shown ? texts.Text("ufo_gift_title", "A gift from the drone!")
                         : texts.Text("ufo_gift_none", "The drone brought nothing this time"));
    }
}

void UFOGiftView::SetReward(Reward::RewardType type, int amount)
{
    // Filled first, because the icon and the text below are read from it.
    rewardInfo = Reward::RewardPageModel::Instance().GetRewardInfo(type, amount, 1);
    ShowOffer(true);
    Reward::RewardPageView::FitIcon(m_GiftIconImage.Get(), rewardInfo.imgSrc, IconWidth);
    if (auto* t = m_GiftDescribeText.Get())
    {
        t->SetText(rewardInfo.text);
    }
}

void UFOGiftView::OnCloseClick()
{
    CloseView();
}

void UFOGiftView::CloseView()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<UFOGiftView>()));
}

// With a price of 3, a player holding 5 diamonds ends with 2; one holding 2 gets the alert and the
// offer stays open.
void UFOGiftView::OnDiamondClick()
{
    if (!m_hasOffer || m_taken || m_waitingForVideo)
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    // The price asked is the price taken.
    if (player.RoleDiamond() < DiamondPrice)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds"));
        return;
    }
    // Raised before the balance and the reward change, so a press arriving during those calls
    // stops at the guard above.
    m_taken = true;
    player.SetRoleDiamond(player.RoleDiamond() - DiamondPrice);
    if (rewardInfo.rewardFunc)
    {
        rewardInfo.rewardFunc(rewardInfo);
    }
    CloseView();
}

void UFOGiftView::OnVideoClick()
{
    if (!m_hasOffer || m_taken || m_waitingForVideo)
    {
        return;
    }
    if (Guide::GuideModel::IsGuide())
    {
        engine::Log::Info("目前正在引导中，直接跳过广告显示。");
        Payout();
        return;
    }
    auto* ads = Core::MobileAdManager::Instance();
    if (!ads)
    {
        // Without an ad manager the press does nothing, and the gift can still be bought with
        // diamonds.
        return;
    }
    m_waitingForVideo = true;
    // The callback holds a Ref and not a bare pointer, since the view may be gone when the video
    // ends.
    ads->ShowRewardAd([self = engine::Ref<UFOGiftView>(this)](bool paid) {
        if (!self || !self->m_waitingForVideo)
        {
            return;
        }
        // Cleared whether or not the video paid: after an unpaid one the player can try again or
        // use diamonds.
        self->m_waitingForVideo = false;
        if (paid)
        {
            self->Payout();
        }
    });
}

// The delayed call carries its own copy of rewardInfo, so the grant needs neither the view nor its
// current offer.
void UFOGiftView::Payout()
{
    m_taken = true;
    // The gift was paid for: it is granted even when the window is closed meanwhile.
    Core::ETimer::Invoke(
        [self = engine::Ref<UFOGiftView>(this), gift = rewardInfo]() mutable {
            if (gift.rewardFunc)
            {
                gift.rewardFunc(gift);
            }
            // Only a view that still exists and is open gets closed; the grant above doesn't
            // depend on it.
            if (self && self->IsActive)
            {
                self->CloseView();
            }
        },
        PayoutDelay);
}

} // namespace Com::Orvane::Scripts::Module::UFOGift
