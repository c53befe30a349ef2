#pragma once
// The task window on Menu: the daily and career tasks in one list, claimable ones first. A task's
// get button hands its reward to the reward page; the task is marked claimed only once that page's
// button has granted it.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Task {

class TaskModel;

class TaskView : public Core::ViewOf<TaskView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Task.TaskView";

    void OnInit() override;
    void OnClose() override;

    void Refresh();
    void OnExitClick();

    engine::Ref<Core::OVGridLayout> taskScrollView;
    engine::Ref<Core::OVButton> exitButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;
};

} // namespace Com::Orvane::Scripts::Module::Task
