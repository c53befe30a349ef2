/*
 * Offers the coins earned while away and pays them at one, two or three times the amount.
 * OpenIfDue asks OfflineModel and dispatches the open event; OnRefresh then fixes m_reward, and
 * the three buttons all end in Collect, which pays it and dispatches the close event. The flags
 * m_collected and m_waitingForVideo keep one opening from paying twice, and OnClose drops a video
 * grant that is still pending.
 */
#include "game/modules/offline/OfflineView.h"
#include "game/core/LanguageManager.h"
#include "game/ui/AmountText.h"

#include "engine/resources/TemplateFields.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/offline/OfflineModel.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/numbers/MeasureUtils.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Offline {

using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

void OfflineView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_NumText = engine::FieldComponent<Core::OVText>(context, fields, "m_NumText");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_ADButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_ADButton");
    m_DiamondButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_DiamondButton");
}

void OfflineView::OpenIfDue()
{
    auto& model = OfflineModel::Instance();
    // Set before the early return, so OfflineClock may start recording again even when nothing is
    // due.
    model.asked = true;
    if (!model.OfflineTime() || model.OfflineEarnings() <= AlphasInt())
    {
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<OfflineView>(), Core::LayerEnum::Top));
}

void OfflineView::OnInit()
{
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* b = m_ADButton.Get())
    {
        b->SetOnClickFunc([this] { OnADClick(); });
    }
    if (auto* b = m_DiamondButton.Get())
    {
        b->SetOnClickFunc([this] { OnDiamondClick(); });
    }
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
}

void OfflineView::OnRefresh(Core::IViewData* /*data*/)
{
    m_collected = false;
    // OfflineClock skips its records while this is set, so the recorded start stays put until the
    // popup closes.
    OfflineModel::Instance().popupShowing = true;
    m_reward = OfflineModel::Instance().OfflineEarnings();
    Core::AmountText::Show(m_NumText.Get(), m_reward.Body());
}

void OfflineView::OnClose()
{
    // A video answer or delayed grant that arrives after this finds the flag down and pays
    // nothing.
    m_waitingForVideo = false;
    OfflineModel::Instance().popupShowing = false;
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
}

void OfflineView::OnCloseClick()
{
    Collect(1);
}

void OfflineView::OnADClick()
{
    auto* ads = Core::MobileAdManager::Instance();
    if (!ads || m_collected || m_waitingForVideo)
    {
        return;
    }
    m_waitingForVideo = true;
    // The answer may come after the view is gone, so the callback tests a Ref before it touches
    // any member.
    ads->ShowRewardAd([self = engine::Ref<OfflineView>(this)](bool paid) {
        if (!self || !self->m_waitingForVideo)
        {
            return;
        }
        if (!paid)
        {
            // No reward: the popup stays open and nothing changes.
            self->m_waitingForVideo = false;
            return;
        }
        self->Invoke(
            [self] {
                // Tested again because the popup can close during the delay: the plain button does
                // not look at m_waitingForVideo and can collect meanwhile.
                if (self && self->m_waitingForVideo)
                {
                    self->m_waitingForVideo = false;
                    self->Collect(2);
                }
            },
            VideoGrantDelay);
    });
}

void OfflineView::OnDiamondClick()
{
    // Checked before the price is taken, so a repeated press or a pending video costs no diamonds.
    if (m_collected || m_waitingForVideo)
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    // Exactly 5 diamonds are enough and leave 0.
    if (player.RoleDiamond() < DiamondPrice)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds_offline"));
        return;
    }
    player.SetRoleDiamond(player.RoleDiamond() - DiamondPrice);
    Collect(3);
}

void OfflineView::Collect(int times)
{
    if (m_collected)
    {
        return;
    }
    // Raised before the payout, so a further call returns above. With a reward of 200, times 3
    // adds 600 once.
    m_collected = true;
    Reward::RewardInfoFunc::AddCoins(m_reward * AlphasInt(times));
    PlayerInfoModel::Instance().SetRoleOfflineTime("");
    DropItem::DropItemDefinition::Drop(DropItem::DropItemType::Coins, ShowerPieces);
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<OfflineView>()));
}

} // namespace Com::Orvane::Scripts::Module::Offline
