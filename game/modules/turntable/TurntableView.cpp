/*
 * Runs the wheel popup: it shows the free spins and the countdown, takes a free spin or a bought
 * one, turns the wheel and offers the reward. The row is drawn before anything moves; Spin records
 * it as owed, turns the wheel to its slice and starts a timer that ends in StopSpin. rewardItem
 * holds the drawn row in between, and whichever of StopSpin and OnClose comes first empties it, so
 * a spin is offered once. openPlaying and m_waitingForVideo keep another spin from starting
 * meanwhile.
 */
#include "game/modules/turntable/TurntableView.h"
#include "game/core/LanguageManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/reward/OwedReward.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/modules/reward/RewardPageDefinition.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/turntable/TurntableRealTime.h"
#include "game/modules/turntable/TurntableWheel.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/InfiniteScrollArea.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <cstdio>
#include <string>

namespace Com::Orvane::Scripts::Module::Turntable {

using Player::PlayerInfoModel;

void TurntableView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    freeButton = engine::FieldComponent<Core::OVButton>(context, fields, "freeButton");
    costButton = engine::FieldComponent<Core::OVButton>(context, fields, "costButton");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    freeButtonCostText = engine::FieldComponent<Core::OVText>(context, fields, "freeButtonCostText");
    countdownText = engine::FieldComponent<Core::OVText>(context, fields, "countdownText");
    realTime = engine::FieldComponent<TurntableRealTime>(context, fields, "realTime");
    openAnimation = engine::FieldComponent<engine::ClipPlayer>(context, fields, "openAnimation");
    effectAnimator = engine::FieldComponent<engine::ClipPlayer>(context, fields, "effectAnimator");
    infiniteScrollArea =
        engine::FieldComponent<Core::InfiniteScrollArea>(context, fields, "InfiniteScrollArea");
    wheel = engine::FieldComponent<TurntableWheel>(context, fields, "wheel");
    effect = engine::Ref<engine::GameObject>(context.FindField(fields, "effect"));
    openTimeLimit = fields.value("openTimeLimit", openTimeLimit);
}

void TurntableView::OnInit()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    if (auto* b = freeButton.Get())
    {
        b->SetOnClickFunc([this] { OnFreeClick(); });
    }
    if (auto* b = costButton.Get())
    {
        b->SetOnClickFunc([this] { OnCostClick(); });
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* e = effect.Get())
    {
        e->SetActive(false);
    }
    SetButtons(true);
    if (auto* anim = openAnimation.Get())
    {
        anim->Play("stand");
    }
    FillRewardStrip();
    if (auto* rt = realTime.Get())
    {
        rt->OnLoopFunc = [this](int64_t remaining, bool counting) { OnLoopFunc(remaining, counting); };
        // The clock may have nothing to count yet while the save holds a pending refill, so the
        // queue is read here too.
        if (rt->nextTime == 0)
        {
            rt->nextTime = TurntableModel::Instance().GetNearNextTime();
        }
        // Called once by hand so the count, the countdown and the free button are right on
        // opening, not a second later.
        rt->TimeLoopFunc();
    }
}

void TurntableView::FillRewardStrip()
{
    tableInfos.clear();
    std::vector<std::any> rewards;
    for (const TURNTABLE_INFO& row : TurntableModel::Instance().TableInfo)
    {
        // Other kinds can still be drawn; they pay through the reward page's default.
        if (row.rewardType >= 1 && row.rewardType <= 5)
        {
            tableInfos.push_back(row);
            rewards.emplace_back(Reward::RewardPageModel::Instance().GetRewardInfo(
                static_cast<Reward::RewardType>(row.rewardType), row.rewardNum));
        }
    }
    if (auto* strip = infiniteScrollArea.Get())
    {
        strip->SetItemList(std::move(rewards));
    }
    const auto& rows = TurntableModel::Instance().TableInfo;
    // A mismatch is only logged. The wheel is turned by row number, so slices and rows have to
    // correspond one to one.
    if (rows.size() != static_cast<size_t>(TurntableWheel::SliceCount))
    {
        Core::OVDebug::Warning("TURNTABLE: the wheel has " + std::to_string(TurntableWheel::SliceCount) +
                               " slices but the table " + std::to_string(rows.size()) + " rows");
    }
    std::vector<Reward::RewardInfo> slices;
    // Unlike the strip above, this keeps rows of other kinds too; leaving one out would shift the
    // slices after it against their row numbers.
    for (const TURNTABLE_INFO& row : rows)
    {
        slices.push_back(Reward::RewardPageModel::Instance().GetRewardInfo(RewardTypeOf(row), row.rewardNum));
    }
    if (auto* w = wheel.Get())
    {
        w->SetSlices(slices);
    }
}

std::string TurntableView::CountdownText(int64_t remaining)
{
    // Whole days are cut off so the hours fit two digits. 17,990,000,000 ticks are 1799 seconds
    // and read "00:29:59".
    int64_t seconds = (remaining % TurntableRealTime::OneDay) / TurntableRealTime::OneSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

void TurntableView::OnLoopFunc(int64_t remaining, bool counting)
{
    // This also takes refills that are due out of the saved queue, so the count is up to date
    // before it is shown.
    int free = TurntableModel::Instance().RemainingLength();
    if (auto* t = freeButtonCostText.Get())
    {
        t->SetText("(" + std::to_string(free) + "/3)");
    }
    if (auto* t = countdownText.Get())
    {
        // With 3 spins at hand no refill is pending, so the countdown is hidden. When the clock is
        // not counting, the text keeps its last value.
        t->GetGameObject().SetActive(free < 3);
        if (counting)
        {
            t->SetText(countdownTextFront + " " + CountdownText(remaining));
        }
    }
    if (auto* b = freeButton.Get())
    {
        b->GetGameObject().SetActive(free >= 1);
    }
}

void TurntableView::SetButtons(bool enabled)
{
    // The close button is left out on purpose of this pair, so the popup can be closed during a
    // spin; OnClose deals with that case.
    for (auto* b : {freeButton.Get(), costButton.Get()})
    {
        if (b)
        {
            b->SetInteractable(enabled);
        }
    }
}

void TurntableView::OnFreeClick()
{
    // The spins are counted again at the click, since the button's state is only refreshed by the
    // clock's ticks.
    if (openPlaying || m_waitingForVideo || TurntableModel::Instance().RemainingLength() <= 0)
    {
        return;
    }
    auto* ads = Core::MobileAdManager::Instance();
    // Stays set until the callback runs, and blocks bought spins as well as a second video.
    m_waitingForVideo = true;
    // The callback may run long after the click, so it holds a Ref to the popup and tests it
    // before touching any member.
    auto done = [self = engine::Ref<TurntableView>(this)](bool /*rewarded*/) {
        Core::OVDebug::Log("On AD Window Close");
        const TURNTABLE_INFO* row = TurntableModel::Instance().Draw(true);
        if (!self)
        {
            return;
        }
        self->m_waitingForVideo = false;
        if (auto* rt = self->realTime.Get())
        {
            // The refill is queued before the spin starts, so closing the popup mid-turn does not
            // give the free spin back.
            rt->PushResetNextTimeToStack();
            // The spent spin shows at once, not at the next tick.
            rt->TimeLoopFunc();
        }
        else
        {
            auto& model = TurntableModel::Instance();
            model.PushNextTime(model.GetResetNextTime());
        }
        if (!row)
        {
            return;
        }
        if (self->IsActive)
        {
            self->Spin(row);
        }
        else
        {
            // Closed while the video ran: the spin is spent, so it still pays.
            OfferReward(*row);
        }
    };
    if (ads)
    {
        ads->ShowRewardAd(done);
    }
    else
    {
        // With no ad manager there is no video to wait for, and the same steps run at once.
        done(false);
    }
}

void TurntableView::OnCostClick()
{
    if (openPlaying || m_waitingForVideo)
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    if (player.RoleDiamond() < TurntableModel::SpinPrice)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds"));
        return;
    }
    // The price is taken before the turn: 12 diamonds become 7 at the click, whatever happens to
    // the popup afterwards.
    player.SetRoleDiamond(player.RoleDiamond() - TurntableModel::SpinPrice);
    Spin(TurntableModel::Instance().Draw(false));
}

void TurntableView::Spin(const TURNTABLE_INFO* row)
{
    if (!row)
    {
        return;
    }
    TurntableModel::Instance().lastResult = row;
    // A copy, from which StopSpin or OnClose pays; the pointer itself is needed below to find the
    // slice.
    rewardItem = *row;
    // Drawn is owed: a quit or a crash during the spin grants it at the next start.
    Reward::OwedReward::Owe(RewardTypeOf(*row), row->rewardNum);
    openPlaying = true;
    SetButtons(false);
    if (auto* e = effect.Get())
    {
        e->SetActive(true);
    }
    if (auto* fx = effectAnimator.Get())
    {
        fx->Play("shine");
    }
    if (auto* anim = openAnimation.Get())
    {
        // A spin straight after another starts its turns afresh instead of holding the last end.
        if (anim->Weight("open") > 0.0f)
        {
            anim->Play("stand");
        }
        anim->CrossFade("open", 0.3f);
    }
    if (auto* w = wheel.Get())
    {
        const auto& rows = TurntableModel::Instance().TableInfo;
        // The row's distance from the start of TableInfo is its slice number, so row must point
        // into that vector; a pointer to a copy would give a meaningless number.
        w->TurnTo(static_cast<int>(row - rows.data()), openTimeLimit);
    }
    // The timer runs as long as the wheel's turn, and its id is kept so that OnClose can cancel
    // it.
    m_spinTimer = Invoke([this] { StopSpin(); }, openTimeLimit);
}

void TurntableView::StopSpin()
{
    m_spinTimer = 0;
    openPlaying = false;
    if (auto* w = wheel.Get())
    {
        w->Finish();
    }
    if (auto* anim = openAnimation.Get())
    {
        anim->CrossFade("stand", 0.1f);
    }
    if (auto* e = effect.Get())
    {
        e->SetActive(false);
    }
    if (rewardItem)
    {
        // Copied out and cleared before the offer, so anything the offer sets off, such as closing
        // this popup, finds no reward left to pay a second time.
        TURNTABLE_INFO row = *rewardItem;
        rewardItem.reset();
        OfferReward(row);
    }
    SetButtons(true);
}

Reward::RewardType TurntableView::RewardTypeOf(const TURNTABLE_INFO& row)
{
    // Kinds 1 to 5 are passed on as they are; 0 or 6, for example, becomes Default instead of an
    // enum value nobody defined.
    return row.rewardType >= 1 && row.rewardType <= 5 ? static_cast<Reward::RewardType>(row.rewardType)
                                                      : Reward::RewardType::Default;
}

// Static and given the row itself, so it works when the popup is closed or gone.
void TurntableView::OfferReward(const TURNTABLE_INFO& row)
{
    auto type = RewardTypeOf(row);
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(
        Core::ViewEvent::OPEN, Core::ViewType::Of<Reward::RewardPageView>(), Core::LayerEnum::Top));
    Reward::RewardPageDefinition::Instance().SetRewardTarget(type, row.rewardNum, 0, nullptr);
}

void TurntableView::OnCloseClick()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<TurntableView>()));
}

void TurntableView::OnClose()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    if (auto* rt = realTime.Get())
    {
        // The callback captures this popup; taking it off ends the updates while closed, and
        // OnInit sets it again.
        rt->OnLoopFunc = nullptr;
    }
    if (m_spinTimer)
    {
        // Without this, StopSpin could still fire after the close and act on a popup that is no
        // longer shown.
        CancelInvoke(m_spinTimer);
        m_spinTimer = 0;
    }
    // The popup is put back to its resting state here, since the cancelled StopSpin will not do
    // it.
    openPlaying = false;
    SetButtons(true);
    if (auto* w = wheel.Get())
    {
        w->Finish();
    }
    if (auto* anim = openAnimation.Get())
    {
        anim->Play("stand");
    }
    if (auto* e = effect.Get())
    {
        e->SetActive(false);
    }
    if (rewardItem)
    {
        // A spin paid for and closed mid-turn still pays; offered once this popup is gone.
        TURNTABLE_INFO row = *rewardItem;
        // Cleared now, so that reopening the popup does not find the old reward.
        rewardItem.reset();
        // The world's timers are used instead of this view's own Invoke, and the lambda carries a
        // copy of the row, so the offer needs nothing from the closed popup.
        engine::World::Current().GetTimers().Invoke(
            nullptr, [row] { OfferReward(row); }, 0.0f);
    }
}

} // namespace Com::Orvane::Scripts::Module::Turntable
