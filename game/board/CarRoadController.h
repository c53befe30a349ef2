#pragma once
// A vehicle running laps on the track: the twin of a parked vehicle that is out. Its object's name
// is its level, which the finish trigger reads.
#include "engine/scene/Component.h"

class CfgHeroAttributemain;
namespace engine {
class SplinePath;
class SplineFollower;
} // namespace engine
namespace Com::Orvane::Scripts::Module::SpeedUp {
class SpeedEvent;
}

class CarRoadController final : public engine::Component
{
  public:
    // Path units of one lap: at runSpeed 1 a lap lasts hero_circle_time seconds.
    static constexpr float TrackLength = 753.0f;

    const char* TypeName() const override { return "CarRoadController"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    void OnHeroCreate(const CfgHeroAttributemain* data, engine::SplinePath* cs, bool isInit);
    void UpdateSpeedHandler(float speed);
    void UpdateSpeedHandler(Com::Orvane::Scripts::Module::SpeedUp::SpeedEvent& e);
    // The speed of this level at the current runSpeed.
    float BaseSpeed() const;
    void ApplySpeed();
    // Leaves the track: unsubscribes and takes its income share away (once).
    void Remove();

    // Income per second of a level before the multiplier.
    static double Profit(const CfgHeroAttributemain& data);

    engine::SplineFollower* Follower() const;

    const CfgHeroAttributemain* heroData = nullptr;
    float m_speed = 0.0f;
    engine::Ref<engine::GameObject> effectTuoWei;
    engine::Ref<engine::GameObject> effectPoFeng;
    engine::Ref<engine::GameObject> effectAppear;

  private:
    void OnSpeedinfo(float speed) { UpdateSpeedHandler(speed); }
    bool m_counted = false;
};
