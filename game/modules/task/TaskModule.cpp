/*
 * Registers the task window as a view and its list cell as a component under the name
 * "TaskViewRenderItem".
 */
#include "game/modules/task/TaskModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/task/TaskView.h"
#include "game/modules/task/TaskViewRenderItem.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Task;

void RegisterTaskModule()
{
    RegisterView<TaskView>();
    engine::ComponentRegistry::Register<TaskViewRenderItem>("TaskViewRenderItem");
}
