/*
 * Runs the speed-up popup: a bar and a clock count the boosted seconds down, diamonds or a video
 * add more, and filling the bar far enough makes phase rewards claimable. speedTime is the
 * window's own copy of the time left: OnRefresh and the return from a pause read it from the
 * player, Tick lowers it, and AddTime raises it and passes the total to BoostClock. BuildPhases
 * has to run before CheckThresholds, which lights the icons held in phaseList. The phase states go
 * through SpeedUpModel, so a phase claimed today gets no icon when the window opens again.
 */
#include "game/modules/speedup/SpeedUpView.h"
#include "game/core/LanguageManager.h"
#include "game/ui/AmountText.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateFields.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiClone.h"
#include "game/board/BoardModel.h"
#include "game/board/SpeedEvent.h"
#include "game/config/CfgSpeedUpReward.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TimeUtils.h"
#include "game/economy/BoostClock.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/reward/PhaseAwardItem.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/modules/speedup/SpeedUpModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/MeasureUtils.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::SpeedUp {

using Core::Utils::AlphasInt;
using Player::PlayerInfoModel;

namespace {
constexpr const char* kHighlight = "Effects/Prefabs/UI_texiao";
constexpr float kHighlightSeconds = 2.3f;
constexpr float kIconScale = 2.0f;
// The share of the bar at which each phase is reached: 300, 900 and 1,500 s of 1,800.
constexpr float kThresholds[SpeedUpModel::PhaseCount] = {1.0f / 6.0f, 1.0f / 2.0f, 5.0f / 6.0f};

// Income per second of every vehicle on the apron, as the phase rewards pay it.
AlphasInt PhaseCoins(int hours)
{
    // The hours are widened to 64 bits before the multiplication. Two hours at 10 coins a second
    // pay 72,000.
    return BoardModel::ParkedIncomePerSecond() * AlphasInt(static_cast<int64_t>(hours) * 3600);
}

const CfgSpeedUpReward* RowOf(int phase)
{
    const auto& rows = SpeedUpModel::Instance().OnData();
    size_t i = static_cast<size_t>(phase - 1);
    // Phase 1 is the first row. The test for phase >= 1 comes first because phase 0 would have
    // wrapped `i` round to a huge index.
    return phase >= 1 && i < rows.size() ? rows[i].get() : nullptr;
}
} // namespace

void SpeedUpView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_SpeedUpButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_SpeedUpButton");
    m_VideoButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_VideoButton");
    m_ExitButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_ExitButton");
    m_TimeSlider = engine::FieldComponent<engine::ui::Slider>(context, fields, "m_TimeSlider");
    m_TimeText = engine::FieldComponent<Core::OVText>(context, fields, "m_TimeText");
    m_PhaseAward = context.FindField(fields, "m_PhaseAward");
    m_PhaseParent = context.FindField(fields, "m_PhaseParent");
    m_Effect = context.FindField(fields, "m_Effect");
}

void SpeedUpView::OnInit()
{
    if (auto* b = m_SpeedUpButton.Get())
    {
        b->SetOnClickFunc([this] { OnSpeedUpClick(); });
    }
    if (auto* b = m_VideoButton.Get())
    {
        b->SetOnClickFunc([this] { OnVideoClick(); });
    }
    if (auto* b = m_ExitButton.Get())
    {
        b->SetOnClickFunc([this] { OnExitClick(); });
    }
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
}

void SpeedUpView::OnRefresh(Core::IViewData* /*data*/)
{
    speedTime = PlayerInfoModel::Instance().RoleSpeedTime;
    ShowTime();
    if (speedTime > 0.0f)
    {
        StartCountdown();
    }
    BuildPhases();
    CheckThresholds();
}

void SpeedUpView::OnClose()
{
    for (auto* b : {m_SpeedUpButton.Get(), m_VideoButton.Get(), m_ExitButton.Get()})
    {
        if (b)
        {
            // The handlers hold a bare pointer to this window, so they are taken off when it
            // closes.
            b->SetOnClickFunc(nullptr);
        }
    }
    if (m_countdown)
    {
        CancelInvoke(m_countdown);
        m_countdown = 0;
    }
    // A video may still be running. Clearing the flag tells its callback that the window has
    // closed, and the callback then pays through AddTimeClosed.
    m_waitingForVideo = false;
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
}

void SpeedUpView::OnApplicationPause(bool pause)
{
    if (!pause && IsActive)
    {
        // The main page took the time away off its own countdown; the popup follows it.
        speedTime = PlayerInfoModel::Instance().RoleSpeedTime;
        ShowTime();
        CheckThresholds();
    }
}

void SpeedUpView::ShowTime()
{
    if (m_TimeSlider)
    {
        // The bar shows a share of MaxSeconds: 900 s of 1,800 fill half of it.
        m_TimeSlider->SetValue(std::clamp(speedTime / MaxSeconds, 0.0f, 1.0f));
    }
    if (auto* t = m_TimeText.Get())
    {
        // Tick can take the time below 0, so the text is held at 0. Fractions are cut off: 59.9 s
        // reads as 59.
        auto seconds = static_cast<int64_t>(std::max(speedTime, 0.0f));
        t->SetText(Core::Utils::TimeUtils::GetRemainTime(seconds, true).value_or("00:00"));
    }
}

void SpeedUpView::StartCountdown()
{
    if (m_countdown)
    {
        // Without this a second timer would run beside the first and the clock would lose two
        // seconds in each one.
        CancelInvoke(m_countdown);
    }
    m_countdown = InvokeRepeating([this] { Tick(); }, 1.0f, 1.0f);
}

void SpeedUpView::Tick()
{
    // The test comes before the subtraction, so the time passes 0 and reaches -1, and the tick
    // after that stops the timer. Only the window's copy is lowered here.
    if (speedTime < 0.0f)
    {
        CancelInvoke(m_countdown);
        m_countdown = 0;
        return;
    }
    speedTime -= 1.0f;
    ShowTime();
    CheckThresholds();
}

void SpeedUpView::BuildPhases()
{
    for (auto& [phase, icon] : phaseList)
    {
        if (icon)
        {
            engine::GameObject::Destroy(icon.Get());
        }
    }
    phaseList.clear();
    auto& model = SpeedUpModel::Instance();
    // Rolls a record of an earlier day over before PhaseState reads it below; index 0 with
    // isUpdate set changes no phase of today's record.
    model.OnUpdateReward(0, 0, true);
    if (!m_PhaseAward || !m_PhaseParent)
    {
        return;
    }
    for (int phase = 1; phase <= SpeedUpModel::PhaseCount; ++phase)
    {
        const auto* row = RowOf(phase);
        int state = model.PhaseState(phase);
        if (!row || state == SpeedUpModel::Claimed)
        {
            continue;
        }
        auto* node = engine::ui::CloneTree(m_PhaseAward.Get(), m_PhaseParent.Get());
        node->SetName(std::to_string(phase));
        node->SetActive(true);
        // The icons stand in a row 590 apart: x is -510, 80 and 670 for phases 1 to 3. A claimed
        // phase leaves its place empty.
        engine::ui::RectTransform::Of(node)->SetAnchoredPosition3D(
            {static_cast<float>(phase * 590 - 1100), -285.0f, 0.0f});
        node->GetTransform().SetLocalScale(glm::vec3(kIconScale));
        if (auto* item = node->GetComponent<Reward::PhaseAwardItem>())
        {
            // Every phase pays hours of coins, whatever its row's type: it shows the coin beside them.
            if (item->m_image)
            {
                item->m_image->sprite = Reward::RewardPageModel::Instance()
                                            .GetRewardInfo(Reward::RewardType::Coins, row->num)
                                            .imgSrc;
            }
            if (item->m_Num)
            {
                Core::AmountText::Show(item->m_Num.Get(), PhaseCoins(row->num).Body());
            }
        }
        if (auto* b = node->GetComponent<Core::OVButton>())
        {
            // Each icon starts disabled, and EnablePhase takes a disabled button to mean that the
            // phase has not been lit in this window yet.
            b->SetEnable(false);
            b->SetOnClickFunc([this, phase] { ClaimPhase(phase); });
        }
        phaseList[phase] = node;
    }
}

void SpeedUpView::CheckThresholds()
{
    float value = std::clamp(speedTime / MaxSeconds, 0.0f, 1.0f);
    if (m_TimeSlider)
    {
        m_TimeSlider->SetValue(value);
    }
    if (m_Effect)
    {
        m_Effect->SetActive(value > 0.0f);
    }
    for (int phase = 1; phase <= SpeedUpModel::PhaseCount; ++phase)
    {
        // Reaching the mark exactly is enough: 900 s of 1,800 light phases 1 and 2. A phase once
        // lit is not switched off when the time runs down again.
        if (value >= kThresholds[phase - 1])
        {
            EnablePhase(phase);
        }
    }
}

void SpeedUpView::EnablePhase(int phase)
{
    auto it = phaseList.find(phase);
    if (it == phaseList.end() || !it->second)
    {
        return;
    }
    auto* button = it->second->GetComponent<Core::OVButton>();
    // CheckThresholds calls this on every tick, so a lit button ends it here; otherwise the effect
    // and the record would be made again each second.
    if (!button || button->Interactable())
    {
        return;
    }
    auto& world = GetGameObject().GetWorld();
    if (auto* fx = world.GetResources().Instantiate(kHighlight, it->second.Get()))
    {
        fx->GetTransform().SetLocalPosition({0.0f, -22.0f, 0.0f});
        // The effect hangs under the icon, which a claim can destroy before the delay is over. The
        // reference then reads as empty and the timer does nothing.
        engine::Ref<engine::GameObject> keep(fx);
        world.GetTimers().Invoke(
            this,
            [keep] {
                if (keep)
                {
                    engine::GameObject::Destroy(keep.Get());
                }
            },
            kHighlightSeconds);
    }
    button->SetEnable(true);
    SpeedUpModel::Instance().OnUpdateReward(phase, SpeedUpModel::Claimable, false);
}

void SpeedUpView::ClaimPhase(int phase)
{
    auto it = phaseList.find(phase);
    const auto* row = RowOf(phase);
    if (it == phaseList.end() || !row)
    {
        return;
    }
    // The claim is stored before the coins are paid, and the icon is dropped afterwards, so the
    // phase cannot be claimed again from this list. The coins are worked out now and may differ
    // from the icon's figure if the parked vehicles have changed.
    SpeedUpModel::Instance().OnUpdateReward(phase, SpeedUpModel::Claimed, false);
    Reward::RewardInfoFunc::AddCoins(PhaseCoins(row->num));
    if (it->second)
    {
        engine::GameObject::Destroy(it->second.Get());
    }
    phaseList.erase(it);
}

std::map<int, bool> SpeedUpView::PhaseIcons() const
{
    std::map<int, bool> out;
    for (const auto& [phase, icon] : phaseList)
    {
        auto* b = icon ? icon->GetComponent<Core::OVButton>() : nullptr;
        // True means that the phase can be claimed now; an icon that is gone or has no button
        // counts as false.
        out[phase] = b && b->Interactable();
    }
    return out;
}

void SpeedUpView::OnSpeedUpClick()
{
    auto& player = PlayerInfoModel::Instance();
    if (player.RoleDiamond() < DiamondPrice)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds"));
        return;
    }
    player.SetRoleDiamond(player.RoleDiamond() - DiamondPrice);
    AddTime();
}

void SpeedUpView::OnVideoClick()
{
    auto* ads = Core::MobileAdManager::Instance();
    // One video at a time: further clicks are ignored until the callback or OnClose clears the
    // flag.
    if (!ads || m_waitingForVideo)
    {
        return;
    }
    m_waitingForVideo = true;
    // The window may be gone when the video ends, so the callback holds a reference that can be
    // tested, not a bare pointer.
    ads->ShowRewardAd([self = engine::Ref<SpeedUpView>(this)](bool paid) {
        bool open = self && self->m_waitingForVideo;
        if (open)
        {
            self->m_waitingForVideo = false;
        }
        if (!paid)
        {
            return;
        }
        if (open)
        {
            self->AddTime();
        }
        else
        {
            // The window was closed under the video (the back key): the watched video still pays.
            AddTimeClosed();
        }
    });
}

// Runs without a window, so the time left comes from BoostClock instead of speedTime. The sum is
// capped at MaxSeconds, as in AddTime.
void SpeedUpView::AddTimeClosed()
{
    auto& clock = Economy::BoostClock::Instance();
    clock.StartSpeed(std::min(clock.SpeedSeconds() + StepSeconds, MaxSeconds));
    Reward::SpecialRewardDefinition::AddToRewardInfos(Reward::RewardPageModel::Instance().GetRewardInfo(
        Reward::RewardType::SpeedUp, static_cast<int>(StepSeconds)));
}

void SpeedUpView::AddTime()
{
    // The cap is applied before the clock receives the total, so the window and BoostClock start
    // from the same number.
    speedTime = std::min(speedTime + StepSeconds, MaxSeconds);
    Economy::BoostClock::Instance().StartSpeed(speedTime);
    Reward::SpecialRewardDefinition::AddToRewardInfos(Reward::RewardPageModel::Instance().GetRewardInfo(
        Reward::RewardType::SpeedUp, static_cast<int>(StepSeconds)));
    ShowTime();
    CheckThresholds();
    // The timer may have stopped when the time ran out, so it is started anew, and the next second
    // is counted from here.
    StartCountdown();
}

void SpeedUpView::OnExitClick()
{
    // The window does not close itself; it sends a CLOSE event that names its own view type.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<SpeedUpView>()));
}

} // namespace Com::Orvane::Scripts::Module::SpeedUp
