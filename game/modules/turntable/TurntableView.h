#pragma once
// The lucky wheel popup: a free spin (after a rewarded video, whatever its outcome) draws with the
// special weights, a bought one (5 diamonds) with the normal ones; the drawn reward goes to the
// reward page once the wheel stops, or at once when the popup is closed while it turns.
#include "engine/core/Object.h"
#include "game/modules/reward/RewardType.h"
#include "game/modules/turntable/TurntableModel.h"
#include "game/ui/BasicView.h"

#include <optional>
#include <vector>

namespace engine {
class ClipPlayer;
}
namespace Com::Orvane::Core {
class InfiniteScrollArea;
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Turntable {

class TurntableRealTime;
class TurntableWheel;

class TurntableView : public Core::ViewOf<TurntableView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Turntable.TurntableView";

    void OnInit() override;
    void OnClose() override;

    void OnFreeClick();
    void OnCostClick();
    void OnCloseClick();
    void OnLoopFunc(int64_t remaining, bool counting);
    // Shown as a time of day, so a day or more wraps around.
    static std::string CountdownText(int64_t remaining);

    engine::Ref<Core::OVButton> freeButton, costButton, closeButton;
    engine::Ref<Core::OVText> freeButtonCostText, countdownText;
    // The wheel's clips: "stand" (looped) at rest, "open" (once) while a spin turns.
    engine::Ref<engine::ClipPlayer> openAnimation;
    // The disc inside it, which turns to the drawn row's slice and shows every row's prize.
    engine::Ref<TurntableWheel> wheel;
    // The glow's clips, playing while the glow shows during a spin.
    engine::Ref<engine::ClipPlayer> effectAnimator;
    engine::Ref<engine::GameObject> effect;
    // The reward strip: one item per row of kinds 1 to 5, in table order.
    engine::Ref<Core::InfiniteScrollArea> infiniteScrollArea;
    engine::Ref<TurntableRealTime> realTime;
    std::string countdownTextFront = "Next free remaining time: ";
    float openTimeLimit = 3.0f;
    bool openPlaying = false;
    std::optional<TURNTABLE_INFO> rewardItem;
    // The rows the reward strip lists.
    std::vector<TURNTABLE_INFO> tableInfos;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void Spin(const TURNTABLE_INFO* row);
    void StopSpin();
    void SetButtons(bool enabled);
    static Reward::RewardType RewardTypeOf(const TURNTABLE_INFO& row);
    static void OfferReward(const TURNTABLE_INFO& row);
    void FillRewardStrip();

    int m_spinTimer = 0;
    bool m_waitingForVideo = false;
};

} // namespace Com::Orvane::Scripts::Module::Turntable
