/*
 * Counts down as a routine that compares the client time with a fixed end time on each pass, so
 * late passes do not add up. DownTime() stops any earlier run before it starts Countdown().
 */
#include "game/core/DownTimeTools.h"

#include "engine/scene/GameObject.h"
#include "game/core/OVDebug.h"
#include "game/core/RoutineManager.h"
#include "game/core/TimeUtils.h"

namespace Com::Orvane::Core::Utils {

void DownTimeTools::DownTime(int64_t times, Callback callBack, Callback comcallBack, float interval)
{
    OVDebug::Log("ReStartDownTime " + std::to_string(times));
    mWaitTimes = times;
    mStartTime = TimeUtils::GetClientTimeMs();
    mCurTime = mStartTime;
    mEndTime = mStartTime + times;
    mcallBack = std::move(callBack);
    mCompleteCallBack = std::move(comcallBack);
    minterval = interval;
    Stop();
    // The countdown runs on the main routine host, as it must outlive screen changes.
    engine::Component* host = RoutineManager::Main();
    mIE = (host ? host : this)->StartRoutine(Countdown());
}

void DownTimeTools::Stop()
{
    if (mIE)
    {
        // The run may sit on the main routine host or on this component, so both are asked to stop
        // it.
        RoutineManager::StopRoutine(mIE);
        StopRoutine(mIE);
        mIE = {};
    }
}

engine::Routine DownTimeTools::Countdown()
{
    engine::Ref<DownTimeTools> self(this);
    while (true)
    {
        // The main host can outlive this component, so this test must come before any member is
        // touched.
        if (!self)
        {
            co_return;
        }
        // An inactive object skips the pass, so the end can be noticed late: with mEndTime 13000
        // and now 13050 the completion callback gets -50.
        if (GetGameObject().ActiveInHierarchy())
        {
            int64_t now = TimeUtils::GetClientTimeMs();
            mCurTime = now;
            if (now >= mEndTime)
            {
                if (mCompleteCallBack)
                {
                    mCompleteCallBack(mWaitTimes, mEndTime - now);
                }
                OVDebug::Log("Wait false");
                mIE = {};
                co_return;
            }
            if (mcallBack)
            {
                mcallBack(mWaitTimes, mEndTime - now);
            }
        }
        // The interval is kept but the wait is always one second.
        co_await engine::Wait(1.0);
    }
}

} // namespace Com::Orvane::Core::Utils
