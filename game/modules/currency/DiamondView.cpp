/*
 * Draws the diamond window from RechargeModel and turns presses on the offer into grants. A
 * refresh rereads the recharge table, hands the packs to the grid and paints the offer; after that
 * FixedUpdate rereads the remaining time about once a second while the window is active. resetTime
 * links the two: the countdown text and the gain button are both drawn from it, so it has to be
 * set before either. Granting goes through RechargeModel::TakeOffer, and m_waitingForVideo blocks
 * a second press while a rewarded video is out.
 */
#include "game/modules/currency/DiamondView.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiClone.h"
#include "game/config/CfgRechargeConfig.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/modules/currency/DiamondRenderItem.h"
#include "game/modules/currency/RechargeModel.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/platform/MobileAdManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <cstdio>

namespace Com::Orvane::Scripts::Module::Currency {

namespace {

// One tick is 100 nanoseconds. LimitText divides by this, which drops any part of a second.
constexpr int64_t kTicksPerSecond = 10'000'000;

// A table text with `value` in place of its "{}".
std::string Filled(std::string text, const std::string& value)
{
    // Only the first "{}" is filled, and a text without one comes back unchanged: "-{}%" with "30"
    // becomes "-30%".
    if (auto at = text.find("{}"); at != std::string::npos)
    {
        text.replace(at, 2, value);
    }
    return text;
}

void SetText(const engine::Ref<Core::OVText>& ref, const std::string& text)
{
    if (auto* t = ref.Get())
    {
        t->SetText(text);
    }
}

// Fills one offer slot: the reward's picture and amount.
void ShowSlot(engine::GameObject& slot, const OfferReward& r)
{
    auto info = Reward::RewardPageModel::Instance().GetRewardInfo(r.type, r.num, 0);
    if (auto* n = slot.FindChild("Icon"); n && n->GetComponent<engine::ui::Image>())
    {
        n->GetComponent<engine::ui::Image>()->sprite = info.imgSrc;
    }
    if (auto* n = slot.FindChild("Text"); n && n->GetComponent<Core::OVText>())
    {
        n->GetComponent<Core::OVText>()->SetText(info.text);
    }
}

} // namespace

void DiamondView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    auto node = [&](const char* key) {
        return engine::Ref<engine::GameObject>(context.FindField(fields, key));
    };
    m_DiamondList = engine::FieldComponent<Core::OVGridLayout>(context, fields, "m_DiamondList");
    m_Offer = node("m_Offer");
    m_Price = node("m_Price");
    m_PriceItem = node("m_PriceItem");
    m_AddImage = node("m_AddImage");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_GainButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_GainButton");
    m_PriceText = engine::FieldComponent<Core::OVText>(context, fields, "m_PriceText");
    m_NumberText = engine::FieldComponent<Core::OVText>(context, fields, "m_NumberText");
    m_OriginalText = engine::FieldComponent<Core::OVText>(context, fields, "m_OriginalText");
    m_LimitText = engine::FieldComponent<Core::OVText>(context, fields, "m_LimitText");
    m_GainText = engine::FieldComponent<Core::OVText>(context, fields, "m_GainText");
}

void DiamondView::OnInit()
{
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* b = m_GainButton.Get())
    {
        b->SetOnClickFunc([this] { OnGainClick(); });
    }
}

void DiamondView::OnRefresh(Core::IViewData* /*data*/)
{
    tempTime = 1.0f;
    // A reopened window starts with the button unlocked by this flag, even if an earlier video has
    // not reported back yet; the saved period still limits the offer to one grant.
    m_waitingForVideo = false;
    auto& model = RechargeModel::Instance();
    // Read first: this refills the pack list the grid shows and picks the offer ShowOffer draws.
    model.ReadRechargeData();
    if (auto* grid = m_DiamondList.Get())
    {
        grid->SetDataList(model.m_DiamondList);
        grid->ResetScrollPosition(true);
    }
    ShowOffer();
}

void DiamondView::ShowOffer()
{
    const auto& offer = RechargeModel::Instance().m_PriceData;
    if (auto* o = m_Offer.Get())
    {
        o->SetActive(offer != nullptr);
    }
    if (!offer)
    {
        return;
    }
    // Set before ShowLimit and ShowGainButton, which read resetTime and not the clock.
    resetTime = RechargeModel::OfferRemaining(*offer);
    ShowLimit();
    OfferPay pay = RechargeModel::PayOf(*offer);
    SetText(m_NumberText, pay == OfferPay::Video  ? Core::LanguageManager::Instance().Text("offer_video")
                          : pay == OfferPay::Free ? Core::LanguageManager::Instance().Text("ui_free")
                                                  : DiamondRenderItem::PriceText(offer->price));
    SetText(m_OriginalText, DiamondRenderItem::PriceText(offer->show_price));
    SetText(m_PriceText,
            Filled(Core::LanguageManager::Instance().Text("offer_off"), std::to_string(offer->off)));

    // The template's slot shows the first reward; copies under m_Price show the others. Copies
    // are kept and reused, so every opening shows exactly one slot per reward.
    auto rewards = RechargeModel::Rewards(*offer);
    auto* templ = m_PriceItem.Get();
    auto* holder = m_Price.Get();
    if (templ)
    {
        templ->SetActive(!rewards.empty());
        if (!rewards.empty())
        {
            ShowSlot(*templ, rewards[0]);
        }
    }
    // Reward i sits in copy i - 1, because reward 0 uses the template's own slot. Three rewards
    // fill the template and copies 0 and 1.
    for (size_t i = 1; templ && holder && i < rewards.size(); ++i)
    {
        if (m_slotCopies.size() < i || !m_slotCopies[i - 1])
        {
            auto* copy = engine::ui::CloneTree(templ, holder);
            if (!copy)
            {
                break;
            }
            copy->SetName("m_PriceItem" + std::to_string(i));
            copy->SetAsLastSibling();
            // Grows the list but never shortens it, so copies made for a longer reward list stay
            // available.
            m_slotCopies.resize(std::max(m_slotCopies.size(), i));
            m_slotCopies[i - 1] = engine::Ref<engine::GameObject>(copy);
        }
        m_slotCopies[i - 1]->SetActive(true);
        ShowSlot(*m_slotCopies[i - 1], rewards[i]);
    }
    // Hides the copies beyond the current rewards. With 2 rewards and 3 copies, copy 0 stays and
    // copies 1 and 2 go. With no rewards the start is 0, since size() - 1 would wrap around on an
    // unsigned size.
    for (size_t i = rewards.empty() ? 0 : rewards.size() - 1; i < m_slotCopies.size(); ++i)
    {
        if (auto* copy = m_slotCopies[i].Get())
        {
            copy->SetActive(false);
        }
    }
    ShowGainButton();
}

int DiamondView::ShownOfferSlots() const
{
    int n = m_PriceItem && m_PriceItem->ActiveSelf() ? 1 : 0;
    for (const auto& c : m_slotCopies)
    {
        n += c && c->ActiveSelf() ? 1 : 0;
    }
    return n;
}

// Negative ticks count as zero. 900,610,000,000 ticks are 90,061 seconds, or 25 hours, 1 minute
// and 1 second, shown as "25:01:01"; two digits are only the least width.
std::string DiamondView::LimitText(int64_t ticks)
{
    int64_t s = std::max<int64_t>(ticks, 0) / kTicksPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buf;
}

void DiamondView::ShowLimit()
{
    SetText(m_LimitText, LimitText(resetTime));
}

// Taken is tested before ended, so an offer claimed earlier today still reads as taken after its
// period has run out. The end is judged by the stored resetTime, so the button and the countdown
// agree.
void DiamondView::ShowGainButton()
{
    const auto& offer = RechargeModel::Instance().m_PriceData;
    if (!offer)
    {
        return;
    }
    bool taken = RechargeModel::OfferTaken(*offer);
    bool ended = resetTime <= 0;
    if (auto* b = m_GainButton.Get())
    {
        b->SetEnable(!taken && !ended && !m_waitingForVideo);
    }
    OfferPay pay = RechargeModel::PayOf(*offer);
    SetText(m_GainText, taken                    ? Core::LanguageManager::Instance().Text("offer_taken")
                        : ended                  ? Core::LanguageManager::Instance().Text("offer_ended")
                        : pay == OfferPay::Video ? Core::LanguageManager::Instance().Text("offer_watch")
                        : pay == OfferPay::Free  ? Core::LanguageManager::Instance().Text("ui_get")
                                                 : Core::LanguageManager::Instance().Text("offer_buy"));
}

void DiamondView::FixedUpdate()
{
    if (!IsActive)
    {
        return;
    }
    tempTime -= engine::World::Current().GetTime().fixedDeltaTime;
    if (tempTime > 0.0f)
    {
        return;
    }
    tempTime = 1.0f;
    const auto& offer = RechargeModel::Instance().m_PriceData;
    if (!offer)
    {
        return;
    }
    // Read from the game clock each second rather than counted down, so a clock that moves
    // (a day change, a server correction) shows at once.
    bool wasRunning = resetTime > 0;
    resetTime = RechargeModel::OfferRemaining(*offer);
    ShowLimit();
    // Here the button is redrawn only when the period crosses its end, in either direction. With a
    // time of 12 the period runs out at noon and runs again after midnight, when OfferEnd moves on
    // a day.
    if (wasRunning != (resetTime > 0))
    {
        ShowGainButton();
    }
}

void DiamondView::OnGainClick()
{
    const auto& offer = RechargeModel::Instance().m_PriceData;
    if (!offer || m_waitingForVideo)
    {
        return;
    }
    switch (RechargeModel::PayOf(*offer))
    {
    case OfferPay::RealMoney:
        // Grants nothing: TakeOffer shows the no-payment alert and returns false, so the button
        // needs no redraw.
        RechargeModel::TakeOffer(*offer);
        return;
    case OfferPay::Free:
        RechargeModel::TakeOffer(*offer);
        ShowGainButton();
        return;
    case OfferPay::Video:
        break;
    }
    auto* ads = Core::MobileAdManager::Instance();
    if (!ads || RechargeModel::OfferTaken(*offer) || RechargeModel::OfferRemaining(*offer) <= 0)
    {
        RechargeModel::TakeOffer(*offer);
        return;
    }
    // Set before the video is asked for, so that a callback coming at once would still be the last
    // to change it.
    m_waitingForVideo = true;
    ShowGainButton();
    // offer is a reference into the model, and ReadRechargeData resets that pointer when the
    // window is refreshed. This copy keeps the row the video was started for alive until the
    // callback runs.
    std::shared_ptr<const CfgRechargeConfig> row = offer;
    ads->ShowRewardAd([self = engine::Ref<DiamondView>(this), row](bool paid) {
        // A watched video is never lost: it grants even when the window closed meanwhile (the
        // saved period still keeps it to one grant).
        if (paid)
        {
            RechargeModel::TakeOffer(*row);
        }
        if (self)
        {
            // Runs for an unpaid video too, so the player can press again.
            self->m_waitingForVideo = false;
            self->ShowGainButton();
        }
    });
}

void DiamondView::OnCloseClick()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<DiamondView>()));
}

} // namespace Com::Orvane::Scripts::Module::Currency
