#pragma once
// The banner that announces one queued big reward: it slides in from `start`, waits countDownTime
// seconds, slides out to `end` and closes, opening the next queued entry. It does not count among
// open views, so it never holds back the main page's all-views-closed hook.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/ui/BasicView.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::Reward {

class SpecialRewardView : public Core::ViewOf<SpecialRewardView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Reward.SpecialRewardView";
    static constexpr float SlideSeconds = 0.3f;

    void OnInit() override;
    void OnClose() override;

    void Show(const RewardInfo& info);

    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<Core::OVText> rewardText;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::RectTransform> start;
    engine::Ref<engine::ui::RectTransform> end;
    float countDownTime = 2.5f;
    engine::TweenPtr tweenIn, tweenOut;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void StopTweens();
    void SlideOut();
    void Finish();
    int m_wait = 0;
};

} // namespace Com::Orvane::Scripts::Module::Reward
