/*
 * Runs the banner for one queued reward: it slides in from start to the zero position, waits
 * countDownTime, slides out to end and then closes. OnInit binds Show for SpecialRewardDefinition
 * and starts the slide, and each stage is started by the end of the one before. Finish closes the
 * view and asks for the next entry, so queued banners follow one another.
 */
#include "game/modules/reward/SpecialRewardView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Reward {

namespace {
constexpr int kImageWidth = 300;

engine::ui::RectTransform* Rect(const engine::TemplateContext& context, const nlohmann::json& fields,
                                const char* key)
{
    auto* n = context.FindField(fields, key);
    // A field without a node gives null, which the view's methods test for.
    return n ? engine::ui::RectTransform::Of(n) : nullptr;
}
} // namespace

void SpecialRewardView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    rewardImage = engine::FieldComponent<engine::ui::Image>(context, fields, "rewardImage");
    rewardText = engine::FieldComponent<Core::OVText>(context, fields, "rewardText");
    content = Rect(context, fields, "content");
    start = Rect(context, fields, "start");
    end = Rect(context, fields, "end");
    // A template without this field keeps the member's default.
    countDownTime = fields.value("countDownTime", countDownTime);
}

// Ends whichever stage is under way. The tween and timer callbacks use a bare this, so they must
// not fire once the view has closed.
void SpecialRewardView::StopTweens()
{
    for (auto* t : {&tweenIn, &tweenOut})
    {
        if (*t)
        {
            (*t)->Kill();
            t->reset();
        }
    }
    // 0 stands for no wait pending.
    if (m_wait)
    {
        CancelInvoke(m_wait);
        m_wait = 0;
    }
}

void SpecialRewardView::OnInit()
{
    // Leftovers of an earlier run would otherwise move the same panel and close the new banner too
    // soon.
    StopTweens();
    countInView = false;
    SpecialRewardDefinition::Instance().SetSpecialRewardView =
        [self = engine::Ref<SpecialRewardView>(this)](const RewardInfo& info) {
            if (self)
            {
                self->Show(info);
            }
        };
    auto* panel = content.Get();
    if (!panel)
    {
        return;
    }
    // Without a start node the panel begins at zero, so the slide in shows no movement but still
    // takes SlideSeconds before the wait starts.
    panel->SetAnchoredPosition3D(start ? start->AnchoredPosition3D() : glm::vec3(0.0f));
    tweenIn = engine::ui::UiTweens::AnchorPos3D(panel, glm::vec3(0.0f), SlideSeconds);
    tweenIn->OnComplete([this] { m_wait = Invoke([this] { SlideOut(); }, countDownTime); });
}

void SpecialRewardView::SlideOut()
{
    // The timer has just fired, so its handle is cleared to keep StopTweens from cancelling it
    // later.
    m_wait = 0;
    auto* panel = content.Get();
    if (!panel)
    {
        Finish();
        return;
    }
    // Without an end node the target is zero, where the panel already stands; it stays put for
    // SlideSeconds and then finishes.
    tweenOut = engine::ui::UiTweens::AnchorPos3D(panel, end ? end->AnchoredPosition3D() : glm::vec3(0.0f),
                                                 SlideSeconds);
    tweenOut->OnComplete([this] { Finish(); });
}

// Called through the bound function after OnInit, while the slide in is already set up. Online
// revenue adds a full-screen drop and speed-up a sound; other types just show picture and text.
void SpecialRewardView::Show(const RewardInfo& info)
{
    RewardPageView::FitIcon(rewardImage.Get(), info.imgSrc, kImageWidth);
    if (auto* t = rewardText.Get())
    {
        t->SetText(info.text);
    }
    if (info.rewardType == RewardType::OnlineRevenue)
    {
        DropItem::DropItemDefinition::ExecuteFullScreenDrop();
    }
    else if (info.rewardType == RewardType::SpeedUp)
    {
        Core::AudioManager::Instance().Play("boom");
    }
}

void SpecialRewardView::Finish()
{
    Core::OVDebug::Log("SpecilaReward关闭");
    // Must come before the next line: OnClose clears showing, and while that is set
    // OpenNextSpecialRewardView returns without opening anything.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<SpecialRewardView>()));
    SpecialRewardDefinition::OpenNextSpecialRewardView();
}

void SpecialRewardView::OnClose()
{
    StopTweens();
    auto& def = SpecialRewardDefinition::Instance();
    // Frees the queue for its next entry. Unbinding the function as well lets
    // OpenNextSpecialRewardView notice when no new banner has opened.
    def.showing.reset();
    def.SetSpecialRewardView = nullptr;
}

} // namespace Com::Orvane::Scripts::Module::Reward
