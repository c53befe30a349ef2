#pragma once
// The speed-up popup: a bar of the boost reserve (up to 1,800 s), three phase rewards on it that can
// each be claimed once a day when the reserve reaches them, and two ways to add 150 s: 3 diamonds or
// a rewarded video. The popup only announces the new reserve (SpeedEvent CHANGE); the main page
// runs the boost. Its own copy of the reserve counts down while it is open.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <map>

namespace engine::ui {
class Slider;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::SpeedUp {

class SpeedUpView : public Core::ViewOf<SpeedUpView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpView";
    static constexpr float MaxSeconds = 1800.0f;
    static constexpr float StepSeconds = 150.0f;
    static constexpr int DiamondPrice = 3;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;
    void OnApplicationPause(bool pause) override;

    void OnSpeedUpClick();
    void OnVideoClick();
    void OnExitClick();
    // Evaluates the phases against the reserve.
    void CheckThresholds();
    void ClaimPhase(int phase);
    // Phases shown on the bar, and whether each can be claimed now.
    std::map<int, bool> PhaseIcons() const;

    engine::Ref<Core::OVButton> m_SpeedUpButton, m_VideoButton, m_ExitButton;
    engine::Ref<engine::ui::Slider> m_TimeSlider;
    engine::Ref<Core::OVText> m_TimeText;
    engine::Ref<engine::GameObject> m_PhaseAward, m_PhaseParent, m_Effect;
    float speedTime = 0.0f;
    std::map<int, engine::Ref<engine::GameObject>> phaseList;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    // A watched video's time added while the window is closed.
    static void AddTimeClosed();
    void AddTime();
    void StartCountdown();
    void Tick();
    void ShowTime();
    void BuildPhases();
    void EnablePhase(int phase);

    int m_countdown = 0;
    bool m_waitingForVideo = false;
};

} // namespace Com::Orvane::Scripts::Module::SpeedUp
