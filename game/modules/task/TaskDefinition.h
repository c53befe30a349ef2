#pragma once
// What other modules reach of the tasks: the model.
namespace Com::Orvane::Scripts::Module::Task {

class TaskModel;

class TaskDefinition
{
  public:
    static TaskDefinition& Instance();
    TaskDefinition();

    TaskModel* taskModel = nullptr;
};

} // namespace Com::Orvane::Scripts::Module::Task
