#pragma once
// The celebration of a new vehicle level on PopUp: two vehicles of the level below drive into each
// other, the new one appears in a burst, then its level, name and income show with the close
// button. The vehicles are 3D models held by the view (seen through its preview camera).
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/BasicView.h"

class CfgHeroAttributemain;
namespace engine {
class GameObject;
namespace ui {
class Slider;
}
} // namespace engine
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::UnlockHero {

class UnlockHeroView : public Core::ViewOf<UnlockHeroView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.UnlockHero.UnlockHeroView";
    // The drawing layer of the models shown in the interface ("UI3DModel").
    static constexpr int ModelLayer = 16;
    static constexpr float ModelScale = 60.0f;
    // The new kart is the celebration's subject: shown about half the panel wide.
    static constexpr float NewModelScale = 170.0f;
    // The board's effects drawn on the stage: a burst and rays round the new vehicle, set back
    // behind it (into the screen) so the glow frames the kart instead of covering it.
    static constexpr float EffectScale = 80.0f;
    static constexpr float EffectDepth = 500.0f;
    static constexpr float HitSeconds = 0.7f;
    static constexpr float InfoDelay = 1.7f;
    // The income bar is full at this level.
    static constexpr float BarLevels = 50.0f;
    // From this level on "Great!" is followed by an interstitial advertisement.
    static constexpr int InterstitialLevel = 5;

    void OnInit() override;
    void OnClose() override;
    // Another counted window over the celebration hides its models and effects until it closes.
    void SetViewVisible(bool active) override;
    void OnHeroUnlock(int level);

    // The rows of the level below and of the new level, while shown.
    const CfgHeroAttributemain* last = nullptr;
    const CfgHeroAttributemain* next = nullptr;
    // Where the celebration stands: "" (cleared), "hit", "final" or "infos".
    const std::string& Phase() const { return m_phase; }
    bool Covered() const { return m_covered; }

    engine::Ref<Core::OVButton> closeButton;
    engine::Ref<Core::OVText> carLevelText, carNameText, speedText;
    engine::Ref<engine::ui::Slider> speedBar;
    engine::Ref<engine::GameObject> beforeCarPos_left, beforeCarPos_right, updateCarArea;
    engine::Ref<engine::GameObject> effectParticle, surroundParticle;
    engine::Ref<engine::GameObject> lastCar_left, lastCar_right, nextCar;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void InitCars(int level);
    void PlayHitAnim();
    void PlayFinalAnim();
    void ShowInfos();
    void Clear();
    void OnCloseClick();
    engine::GameObject* PlaceModel(const std::string& name, engine::GameObject* parent,
                                   float scale = ModelScale);
    void MakeEffects();
    // The holders of the models and effects, shown as the phase asks unless the view is covered.
    void ShowStage();

    std::string m_phase;
    engine::TweenPtr m_move, m_turn;
    int m_infoInvoke = -1;
    bool m_effectsMade = false;
    bool m_covered = false;
};

} // namespace Com::Orvane::Scripts::Module::UnlockHero
