/*
 * StartUp drops the reference it gets: the call matters because constructing the definition also
 * creates the task model.
 */
#include "game/modules/task/TaskFacade.h"

#include "engine/core/World.h"
#include "game/modules/task/TaskDefinition.h"

namespace Com::Orvane::Scripts::Module::Task {

TaskFacade& TaskFacade::Instance()
{
    return engine::World::Current().Get<TaskFacade>();
}

void TaskFacade::StartUp()
{
    TaskDefinition::Instance();
}

} // namespace Com::Orvane::Scripts::Module::Task
