/*
 * Shows the task list and keeps it in step with TaskModel. OnInit subscribes Refresh to the
 * model's OnRefreshData and then asks for a refresh, and Refresh replaces the grid's whole list
 * with a newly built one. The banner ad is shown in OnInit and hidden by the exit button.
 */
#include "game/modules/task/TaskView.h"

#include "engine/resources/TemplateFields.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/task/TaskModel.h"
#include "game/platform/MobileAdManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Task {

void TaskView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    taskScrollView = engine::FieldComponent<Core::OVGridLayout>(context, fields, "taskScrollView");
    exitButton = engine::FieldComponent<Core::OVButton>(context, fields, "exitButton");
}

void TaskView::OnInit()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    if (auto* b = exitButton.Get())
    {
        b->SetOnClickFunc([this] { OnExitClick(); });
    }
    auto& model = TaskModel::Instance();
    auto refresh = engine::Listen(this, &TaskView::Refresh);
    // Removing first keeps a repeated OnInit from subscribing twice. RefreshData comes last, once
    // Refresh is there to hear it.
    model.OnRefreshData.Remove(refresh);
    model.OnRefreshData.Add(refresh);
    model.RefreshData();
}

void TaskView::OnClose()
{
    TaskModel::Instance().OnRefreshData.Remove(engine::Listen(this, &TaskView::Refresh));
}

void TaskView::Refresh()
{
    auto* grid = taskScrollView.Get();
    if (!grid)
    {
        return;
    }
    if (grid->DataList())
    {
        grid->Clear();
    }
    grid->SetDataList(TaskModel::Instance().TaskData());
}

void TaskView::OnExitClick()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    // Unsubscribes before the close event goes out, so a later model refresh no longer reaches
    // this window.
    TaskModel::Instance().OnRefreshData.Remove(engine::Listen(this, &TaskView::Refresh));
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<TaskView>()));
}

} // namespace Com::Orvane::Scripts::Module::Task
