#pragma once
// The lucky wheel's turning disc and the prize on each of its eight slices. A spin turns it at least
// five whole turns clockwise and stops it with the drawn row's slice under the fixed pointer at its
// top; it stays there until the next spin. Slice k is the table's row k: the painted disc's sector k,
// which runs clockwise from the disc's right.
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
}
namespace Com::Orvane::Scripts::Module::Reward {
class RewardInfo;
}

namespace Com::Orvane::Scripts::Module::Turntable {

class TurntableWheel : public engine::Component
{
  public:
    static constexpr int SliceCount = 8;

    const char* TypeName() const override { return "TurntableWheel"; }
    // Fields "icon0" to "icon7" and "amount0" to "amount7": each slice's picture and text.
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Update() override;
    unsigned UpdatePhases() const override { return kUpdatePhase; }

    // Each slice shows its reward's picture and text; slices past the list show nothing.
    void SetSlices(const std::vector<Reward::RewardInfo>& rewards);
    // Starts a turn of `seconds` ending on `slice` (taken modulo the slice count).
    void TurnTo(int slice, float seconds);
    // Ends a turn at once where it would have stopped.
    void Finish();
    bool IsTurning() const { return m_time >= 0.0f; }
    // The disc's turn in degrees about z (counter-clockwise positive), as drawn.
    float Angle() const;
    // The slice the pointer points into at a disc angle.
    static int SliceAt(float angle);
    // A disc angle that puts the middle of `slice` under the pointer, in [0, 360).
    static float RestAngleOf(int slice);

    std::array<engine::Ref<engine::ui::Image>, SliceCount> icons;
    std::array<engine::Ref<Core::OVText>, SliceCount> amounts;

  private:
    void SetAngle(float degrees);

    engine::KeyframeClip m_turn;
    float m_time = -1.0f;
    float m_target = 0.0f;
};

} // namespace Com::Orvane::Scripts::Module::Turntable
