#pragma once
// The level-up window on Top. Showing it grants the rewards of the level just reached and lists
// them with the capacities the level adds; a bar shows the way to the next diamond milestones.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <array>

namespace engine::ui {
class Slider;
}
namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::LevelUp {

class LevelUpView : public Core::ViewOf<LevelUpView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.LevelUp.LevelUpView";
    static constexpr int MarkCount = 4;

    void OnInit() override;
    // Opened again while open (another level reached): the window moves on to the new level.
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;
    void OnCloseClick();

    engine::Ref<Core::OVText> levelNumText;
    engine::Ref<Core::OVGridLayout> rewardView;
    engine::Ref<engine::ui::Slider> levelUpScrollbar;
    engine::Ref<Core::OVButton> closeButton;
    std::array<engine::Ref<engine::GameObject>, MarkCount> marks;
    engine::Ref<engine::GameObject> tHaloEffect;
    engine::Ref<engine::GameObject> tUpgradeEffect;
    engine::Ref<engine::GameObject> upgradeEffectHalo;
    float scrollbarLength = 0.0f;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void CreateEffects();
    void ShowRewards();
    void ShowMilestones();
    void ShowMark(int k, int level, float fraction, bool reached);

    bool m_effectsMade = false;
    int m_barTween = 0;
    // The level shown and paid; each level's rewards are granted once.
    int m_shownLevel = 0;
};

} // namespace Com::Orvane::Scripts::Module::LevelUp
