/*
 * Turns a disc about its z axis to a chosen slice and tells which slice lies under the pointer.
 * TurnTo builds a rotation clip and starts the clock, Update samples the clip as time passes, and
 * Finish lands on the stored target, whether the time has run out or a caller cuts the turn short.
 * A clock of zero or more means turning, -1 means at rest. SliceAt and RestAngleOf mirror each
 * other, so they must change together.
 */
#include "game/modules/turntable/TurntableWheel.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/ui/OVText.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Com::Orvane::Scripts::Module::Turntable {

namespace {

constexpr float kSliceDegrees = 360.0f / TurntableWheel::SliceCount;
// The pointer sits over the disc's top: 90 degrees counter-clockwise from its right.
constexpr float kPointerDegrees = 90.0f;
constexpr float kWholeTurns = 5.0f;

float Wrap360(float degrees)
{
    float w = std::fmod(degrees, 360.0f);
    // A tiny negative can round up to exactly 360 here, so SliceAt still takes its result modulo
    // the slice count.
    return w < 0.0f ? w + 360.0f : w;
}

} // namespace

void TurntableWheel::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    for (int k = 0; k < SliceCount; ++k)
    {
        std::string icon = "icon" + std::to_string(k), amount = "amount" + std::to_string(k);
        icons[static_cast<size_t>(k)] =
            engine::FieldComponent<engine::ui::Image>(context, fields, icon.c_str());
        amounts[static_cast<size_t>(k)] =
            engine::FieldComponent<Core::OVText>(context, fields, amount.c_str());
    }
}

void TurntableWheel::SetSlices(const std::vector<Reward::RewardInfo>& rewards)
{
    for (size_t k = 0; k < static_cast<size_t>(SliceCount); ++k)
    {
        // Slices past the list are cleared, so a shorter list leaves no earlier prize showing.
        const Reward::RewardInfo* reward = k < rewards.size() ? &rewards[k] : nullptr;
        if (auto* icon = icons[k].Get())
        {
            icon->sprite = reward ? reward->imgSrc : std::string();
            icon->GetGameObject().SetActive(reward && !reward->imgSrc.empty());
        }
        if (auto* amount = amounts[k].Get())
        {
            amount->SetText(reward ? reward->text : std::string());
        }
    }
}

// Sector k of the painted disc spans [-45(k+1), -45k] degrees; the pointer reads the disc at
// 90 degrees minus the disc's turn.
int TurntableWheel::SliceAt(float angle)
{
    return static_cast<int>(Wrap360(angle - kPointerDegrees) / kSliceDegrees) % SliceCount;
}

float TurntableWheel::RestAngleOf(int slice)
{
    // The second modulo brings negatives into range: -1 gives 7.
    int k = ((slice % SliceCount) + SliceCount) % SliceCount;
    return Wrap360(kPointerDegrees + kSliceDegrees * (static_cast<float>(k) + 0.5f));
}

void TurntableWheel::TurnTo(int slice, float seconds)
{
    // From 112.5 to slice 2, resting at 202.5, the remainder is Wrap360(-90) = 270, so the end is
    // 112.5 - 1800 - 270 = -1957.5, which wraps to 202.5. The clip keeps the unwrapped value, or
    // the whole turns would be lost.
    float from = Wrap360(Angle());
    // Clockwise (downwards in degrees) by whole turns and the rest of the way to the slice.
    float to = from - kWholeTurns * 360.0f - Wrap360(from - RestAngleOf(slice));
    // The floor keeps the last key behind the wind-up key at 0.25 seconds.
    float length = std::max(seconds, 0.3f);
    m_turn = engine::KeyframeClip{};
    m_turn.name = "turn";
    m_turn.length = length;
    m_turn.loop = false;
    // A short wind-up the other way, then the turns, slowing to a stop.
    m_turn.tracks[static_cast<size_t>(engine::ClipProperty::Rotation)] = {
        {0.0f, from, engine::KeyEase::Linear},
        {0.25f, from + 12.0f, engine::KeyEase::Out},
        {length, to, engine::KeyEase::Out}};
    m_target = Wrap360(to);
    m_time = 0.0f;
    SetAngle(from);
}

void TurntableWheel::Finish()
{
    if (IsTurning())
    {
        m_time = -1.0f;
        SetAngle(m_target);
    }
}

void TurntableWheel::Update()
{
    if (!IsTurning())
    {
        return;
    }
    m_time += GetGameObject().GetWorld().GetTime().deltaTime;
    if (m_time >= m_turn.length)
    {
        Finish();
        return;
    }
    SetAngle(m_turn.Sample(engine::ClipProperty::Rotation, m_time));
}

float TurntableWheel::Angle() const
{
    // About z, q.z and q.w are the sine and cosine of half the angle; the doubled result can be
    // negative.
    const glm::quat& q = GetGameObject().GetTransform().LocalRotation();
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

void TurntableWheel::SetAngle(float degrees)
{
    GetGameObject().GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(Wrap360(degrees)), glm::vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace Com::Orvane::Scripts::Module::Turntable
