#pragma once
// The wheel popup's refill clock: it counts down to the next free spin coming back and tells the
// popup every second (remaining ticks, whether it is counting).
#include "engine/scene/Component.h"
#include "game/modules/turntable/TurntableModel.h"

#include <cstdint>
#include <functional>

namespace Com::Orvane::Scripts::Module::Turntable {

class TurntableRealTime : public engine::Component
{
  public:
    const char* TypeName() const override { return "TurntableRealTime"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void Start() override;

    static constexpr int64_t OneSecond = 10'000'000LL;
    static constexpr int64_t OneMinute = 60 * OneSecond;
    static constexpr int64_t OneHour = 60 * OneMinute;
    static constexpr int64_t OneDay = 24 * OneHour;

    int64_t ResetDeltaTime = TurntableModel::DefaultResetDelta;
    int LimitLength = 3;
    int64_t nextTime = 0;
    std::function<void(int64_t, bool)> OnLoopFunc;

    int Length() const;
    int RemainingLength() const;
    void PushResetNextTimeToStack();
    void TimeLoopFunc();
};

} // namespace Com::Orvane::Scripts::Module::Turntable
