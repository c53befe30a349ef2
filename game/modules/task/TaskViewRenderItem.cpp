/*
 * Draws one cell of the task list, either as a section title or as a task with its progress,
 * reward and get button. Deserialize binds the template's parts, OnCreate wires the button, and
 * OnSetData fills the cell from a TaskEntry and remembers its task for the click. A click does not
 * pay anything here: OnGetClick opens the reward page and gives it a callback that marks the task
 * claimed. Each new entry first stops the countdown the previous one may have left running.
 */
#include "game/modules/task/TaskViewRenderItem.h"
#include "game/core/LanguageManager.h"
#include "game/ui/TemplateParts.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/config/CfgTask.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/reward/RewardPageDefinition.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/task/TaskModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Task {

namespace {

constexpr int kIconWidth = 200;

// OnSetData picks the icon and amount from the same award ids in a switch of its own, so a new
// award id needs a case in both places.
Reward::RewardType RewardTypeOf(int awardId)
{
    switch (awardId)
    {
    case 1:
        return Reward::RewardType::Coins;
    case 2:
        return Reward::RewardType::Diamonds;
    case 3:
        return Reward::RewardType::Achievement;
    default:
        return Reward::RewardType::Default;
    }
}

} // namespace

void TaskViewRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    auto child = [&](const char* key) { return Core::TemplatePart(GetGameObject(), fields, key); };
    auto part = [&]<typename T>(engine::Ref<T>& ref, const char* key) {
        Core::BindTemplatePart(ref, GetGameObject(), fields, key);
    };
    title = engine::Ref<engine::GameObject>(child("title"));
    infoItem = engine::Ref<engine::GameObject>(child("infoItem"));
    part(titleText, "titleText");
    part(descText, "descText");
    part(completeBar, "completeBar");
    part(taskNumText, "taskNumText");
    part(rewardIconImage, "rewardIconImage");
    part(rewardNumText, "rewardNumText");
    part(getButton, "getButton");
}

void TaskViewRenderItem::OnCreate()
{
    taskModel = &TaskModel::Instance();
    if (auto* b = getButton.Get())
    {
        // Set once per cell: the handler reads taskInfo at the moment of the click, so it acts on
        // whichever task the cell shows then.
        b->SetOnClickFunc([this] { OnGetClick(); });
    }
}

// Maps a rank task's target place to its icon number, padded to two digits: 3 gives AcIcon_16, 100
// gives AcIcon_08. A place that is not in the table, such as 7, gets AcIcon_02.
std::string TaskViewRenderItem::AchievementIcon(int target)
{
    static constexpr std::pair<int, int> kIcons[] = {{1, 20},  {2, 18},  {3, 16},  {4, 2},   {5, 14},
                                                     {10, 12}, {50, 10}, {100, 8}, {500, 6}, {1000, 4}};
    int icon = 2;
    for (auto [rank, number] : kIcons)
    {
        if (rank == target)
        {
            icon = number;
        }
    }
    return std::string("Images/AchievementIcon/AcIcon_") + (icon < 10 ? "0" : "") + std::to_string(icon);
}

void TaskViewRenderItem::OnSetData(const Core::GridItem& data)
{
    const auto* entry = static_cast<const TaskEntry*>(data.get());
    taskInfo = entry ? entry->task : nullptr;
    auto setText = [](engine::Ref<Core::OVText>& t, const std::string& text) {
        if (auto* p = t.Get())
        {
            p->SetText(text);
        }
    };
    if (auto* n = title.Get())
    {
        n->SetActive(!taskInfo);
    }
    if (auto* n = infoItem.Get())
    {
        n->SetActive(taskInfo != nullptr);
    }
    // Without this, a cell that changes from the "come back" title to another entry would have its
    // title text overwritten every second by the old timer.
    if (m_countdown)
    {
        CancelInvoke(m_countdown);
        m_countdown = 0;
    }
    if (!taskInfo)
    {
        setText(titleText, entry ? entry->title : std::string());
        if (entry && entry->newTasksAt > 0)
        {
            // The time left until the new daily tasks counts down while the row shows.
            int64_t at = entry->newTasksAt;
            // The title set above already holds the first text, so the timer starts a second
            // later. It captures the time by value and does not depend on the entry staying alive.
            m_countdown = InvokeRepeating(
                [this, at] {
                    if (auto* t = titleText.Get())
                    {
                        t->SetText(TaskModel::ComeBackText(at));
                    }
                },
                1.0f, 1.0f);
        }
        return;
    }
    auto& model = taskModel ? *taskModel : TaskModel::Instance();
    const CfgTask& t = *taskInfo;
    int target = TaskModel::GetCompleteConditionNum(t);
    int current = 0;
    bool done = false;
    std::string progress;
    if (TaskModel::IsRankTask(t.ID))
    {
        done = model.IsComplete(t);
        current = done ? 1 : 0;
        progress = done ? "(1/1)" : "(0/1)";
    }
    else
    {
        current = model.Current(t);
        done = current >= target;
        progress = "(" + std::to_string(current) + "/" + std::to_string(target) + ")";
    }
    setText(descText, Core::LanguageManager::Instance().TableText(t.task_desc));
    setText(taskNumText, progress);
    if (auto* bar = completeBar.Get())
    {
        // A rank task's target is a place, not an amount, so its bar is simply empty or full. A
        // target of 0 gives a full bar and avoids the division; 12 of 10 is cut to 1.0, though the
        // text still reads (12/10).
        float fraction = TaskModel::IsRankTask(t.ID) ? static_cast<float>(current)
                         : target > 0 ? static_cast<float>(current) / static_cast<float>(target)
                                      : 1.0f;
        bar->SetValue(std::clamp(fraction, 0.0f, 1.0f), false);
    }
    if (auto* b = getButton.Get())
    {
        b->GetGameObject().SetActive(done);
    }
    int awardId = TaskModel::GetCommAwardId(t);
    int awardNum = TaskModel::GetCommAwardNum(t);
    std::string icon;
    std::string amount;
    // An achievement shows no number: amount stays empty and is still written below, which clears
    // what an earlier task left in the cell.
    switch (awardId)
    {
    case 1:
        icon = "Images/Common/gold_24";
        amount = "×" + std::to_string(awardNum);
        break;
    case 3:
        icon = AchievementIcon(target);
        break;
    default:
        icon = "Images/Common/diamonds_02";
        amount = "×" + std::to_string(awardNum);
        break;
    }
    Reward::RewardPageView::FitIcon(rewardIconImage.Get(), icon, kIconWidth);
    setText(rewardNumText, amount);
}

void TaskViewRenderItem::OnGetClick()
{
    if (!taskInfo)
    {
        return;
    }
    int id = taskInfo->ID;
    auto& model = taskModel ? *taskModel : TaskModel::Instance();
    // A finished task asked twice (a double tap before the page covers the list) opens one page.
    if (model.IsClaimed(id) || !model.IsComplete(*taskInfo))
    {
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(
        Core::ViewEvent::OPEN, Core::ViewType::Of<Reward::RewardPageView>(), Core::LayerEnum::Top));
    // The callback runs later, when the cell may show another task, so it captures only the id and
    // looks the model up again instead of using this cell.
    Reward::RewardPageDefinition::Instance().SetRewardTarget(
        RewardTypeOf(TaskModel::GetCommAwardId(*taskInfo)), TaskModel::GetCommAwardNum(*taskInfo), 0,
        [id] { TaskModel::Instance().MarkClaimed(id); });
}

} // namespace Com::Orvane::Scripts::Module::Task
