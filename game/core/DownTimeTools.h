#pragma once
// A countdown on the routines: calls back once a second with the remaining milliseconds, and once
// more when the end is reached.
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

namespace Com::Orvane::Core::Utils {

class DownTimeTools : public engine::Component
{
  public:
    using Callback = std::function<void(int64_t total, int64_t remainingMs)>;
    const char* TypeName() const override { return "DownTimeTools"; }
    bool WantsUpdate() const override { return false; }

    void DownTime(int64_t times, Callback callBack, Callback comcallBack, float interval);
    void Stop();
    bool IsRunning() const { return mCurTime < mEndTime; }

    bool Pause() const { return m_pause; }

  private:
    engine::Routine Countdown();

    int64_t mStartTime = 0;
    int64_t mCurTime = 0;
    int64_t mEndTime = 0;
    int64_t mWaitTimes = 0;
    float minterval = 1.0f;
    Callback mcallBack;
    Callback mCompleteCallBack;
    engine::RoutineHandle mIE;
    bool m_pause = false;
    bool m_pauseCallBack = false;
};

} // namespace Com::Orvane::Core::Utils
