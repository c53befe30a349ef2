/*
 * Fills the mail popup from one EmailInfo and reports progress through EmailModel. OnInit binds
 * SetData into EmailContentDefinition, which is how a mail reaches the view; SetData keeps a copy,
 * fills the texts and the reward grid, then reports status 1. The reward button passes the claim
 * to EmailModel and asks for the popup to close. OnClose reads m_mail to decide on a last status,
 * so it must do that before Clear empties it.
 */
#include "game/modules/email/EmailContentView.h"

#include "engine/core/Clock.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TimeUtils.h"
#include "game/modules/email/EmailContentDefinition.h"
#include "game/modules/email/EmailModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Email {

namespace {

// A send time beyond what a date can show (the server's value) is shown at the nearest end.
constexpr int64_t kLastSecond = 253402300799; // 9999-12-31 23:59:59 UTC
constexpr int64_t kMargin = 2 * 86400;        // room for the local offset

void SetText(engine::Ref<Core::OVText>& t, const std::string& text)
{
    if (auto* p = t.Get())
    {
        p->SetText(text);
    }
}

void CloseSelf()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<EmailContentView>()));
}

} // namespace

void EmailContentView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    titleText = engine::FieldComponent<Core::OVText>(context, fields, "titleText");
    timeText = engine::FieldComponent<Core::OVText>(context, fields, "timeText");
    contentText = engine::FieldComponent<Core::OVText>(context, fields, "contentText");
    rewardArea = context.FindField(fields, "rewardArea");
    rewardScrollView = engine::FieldComponent<Core::OVGridLayout>(context, fields, "rewardScrollView");
    rewardButton = engine::FieldComponent<Core::OVButton>(context, fields, "rewardButton");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
}

// A negative time becomes 0, and anything above 253402127999, the last second less two days,
// becomes that value, so the shift to local time stays within year 9999.
std::string EmailContentView::SendTimeText(int64_t timeSend)
{
    int64_t s = std::clamp<int64_t>(timeSend, 0, kLastSecond - kMargin);
    return Core::Utils::TimeUtils::DateTime2DateTimeStr(Core::Utils::TimeUtils::ConvertIntDatetime(s));
}

// With m_mail reset a reward click has nothing to claim, and dropping the click handler also drops
// the `this` it captured.
void EmailContentView::Clear()
{
    m_mail.reset();
    m_taken = false;
    SetText(titleText, "");
    SetText(timeText, "");
    SetText(contentText, "");
    if (auto* area = rewardArea.Get())
    {
        area->SetActive(false);
    }
    if (auto* b = rewardButton.Get())
    {
        b->SetOnClickFunc(nullptr);
        b->SetEnable(false);
    }
}

void EmailContentView::OnInit()
{
    Clear();
    engine::Ref<EmailContentView> self(this);
    // The lambda holds a Ref and looks the view up at each call, instead of keeping a raw pointer
    // that could dangle.
    EmailContentDefinition::Instance().BindSetEmailContentViewDataFunc([self](const EmailInfo& info) {
        if (auto* view = self.Get())
        {
            view->SetData(info);
        }
    });
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc(CloseSelf);
    }
}

void EmailContentView::SetData(const EmailInfo& info)
{
    m_mail = info;
    m_taken = false;
    SetText(titleText, info.email_title);
    SetText(timeText, SendTimeText(info.time_send));
    SetText(contentText, info.email_content);
    bool rewards = !info.rewardlist.empty();
    if (auto* area = rewardArea.Get())
    {
        area->SetActive(rewards);
    }
    if (auto* grid = rewardScrollView.Get())
    {
        std::vector<Core::GridItem> items;
        for (const auto& r : info.rewardlist)
        {
            items.push_back(std::make_shared<Reward::RewardInfo>(r));
        }
        if (grid->DataList())
        {
            grid->Clear();
        }
        m_rewards = std::make_shared<Core::OVGridDataList>();
        m_rewards->SetList(std::move(items));
        grid->SetDataList(m_rewards);
    }
    if (auto* b = rewardButton.Get())
    {
        // Rewards at status 0 or 1 enable the button; at status 2 it is disabled although its
        // handler is set.
        b->SetEnable(rewards && info.status < 2);
        b->SetOnClickFunc(rewards ? std::function<void()>([this] { OnRewardClick(); }) : nullptr);
    }
    // A success makes the model replace its list; the popup is unaffected because m_mail is its
    // own copy.
    EmailModel::Instance().SendStatus(info.id, 1);
}

// A true answer from TakeRewards sets m_taken, so another click before the popup closes stops at
// the check. The popup is asked to close even when the claim was not sent.
void EmailContentView::OnRewardClick()
{
    if (!m_mail || m_taken)
    {
        return;
    }
    // Granted once: the model marks the mail done before the server's answer comes back.
    m_taken = EmailModel::Instance().TakeRewards(m_mail->id);
    CloseSelf();
}

void EmailContentView::OnClose()
{
    // A mail with nothing to take is done once read; one whose attachment was left stays read.
    if (m_mail && m_mail->rewardlist.empty() && m_mail->status < 2)
    {
        EmailModel::Instance().SendStatus(m_mail->id, 2);
    }
    // Unbound here, so a mail handed over after closing finds no show function and is dropped.
    EmailContentDefinition::Instance().BindSetEmailContentViewDataFunc(nullptr);
    Clear();
}

} // namespace Com::Orvane::Scripts::Module::Email
