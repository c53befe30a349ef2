#pragma once
// The reward page on Top: one reward with one button that grants it. The button is the only way
// out, so the reward is always granted before the caller's callback runs.
#include "engine/core/Object.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/ui/BasicView.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Reward {

class RewardPageModel;

class RewardPageView : public Core::ViewOf<RewardPageView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Reward.RewardPageView";

    void OnInit() override;
    void OnClose() override;

    void SetRewardTarget(RewardType type, int num, int imageType, std::function<void()> callback);
    void OnRewardClick();

    // Shows path on image, `width` wide and as high as the sprite's shape asks (integer division;
    // 0 for a sprite of no width).
    static void FitIcon(engine::ui::Image* image, const std::string& path, int width);

    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<Core::OVText> rewardText;
    engine::Ref<Core::OVButton> rewardButton;
    RewardPageModel* model = nullptr;
    std::function<void()> addClickFunc;
    RewardInfo rewardInfo;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;
};

} // namespace Com::Orvane::Scripts::Module::Reward
