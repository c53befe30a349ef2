/*
 * Hands out the world's TaskDefinition; constructing it calls TaskModel::Instance(), which makes
 * the model if the world has none yet.
 */
#include "game/modules/task/TaskDefinition.h"

#include "engine/core/World.h"
#include "game/modules/task/TaskModel.h"

namespace Com::Orvane::Scripts::Module::Task {

TaskDefinition& TaskDefinition::Instance()
{
    return engine::World::Current().Get<TaskDefinition>();
}

TaskDefinition::TaskDefinition() : taskModel(&TaskModel::Instance()) {}

} // namespace Com::Orvane::Scripts::Module::Task
