#pragma once
// The task module's facade: at start-up it makes the task model, so that progress is followed from
// the first merge on. It registers no commands: the main page opens the window.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Task {

class TaskFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Task.TaskFacade";
    static TaskFacade& Instance();
    TaskFacade() { Construct(); }
    void StartUp() override;
};

} // namespace Com::Orvane::Scripts::Module::Task
