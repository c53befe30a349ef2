#pragma once
// One entry of the task window: a section title, or a task with its progress, its reward and the
// get button shown once the task is done.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

class CfgTask;

namespace engine::ui {
class Image;
class Slider;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Task {

class TaskModel;

class TaskViewRenderItem : public Core::OVGridRender
{
  public:
    const char* TypeName() const override { return "TaskViewRenderItem"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnCreate() override;
    void OnSetData(const Core::GridItem& data) override;

    // Hands the bound task's reward to the reward page; the task is marked once it is granted.
    void OnGetClick();
    // The picture of an achievement reward, by the task's target (the ranking it asks for).
    static std::string AchievementIcon(int target);

    engine::Ref<engine::GameObject> title;
    engine::Ref<Core::OVText> titleText;
    engine::Ref<engine::GameObject> infoItem;
    engine::Ref<Core::OVText> descText;
    engine::Ref<engine::ui::Slider> completeBar;
    engine::Ref<Core::OVText> taskNumText;
    engine::Ref<engine::ui::Image> rewardIconImage;
    engine::Ref<Core::OVText> rewardNumText;
    engine::Ref<Core::OVButton> getButton;
    TaskModel* taskModel = nullptr;
    const CfgTask* taskInfo = nullptr;

  private:
    // The repeating timer of a "come back tomorrow" title's countdown, 0 when none runs.
    int m_countdown = 0;
};

} // namespace Com::Orvane::Scripts::Module::Task
