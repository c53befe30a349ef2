/*
 * Game time here is the device clock shifted by a fixed offset, held in a state that hangs on the
 * current world. A server answer records two tick counts, the server's and the device's, and
 * raises the flag; UtcNow applies their difference, and Now and Today build on it. SyncNetTime
 * fetches the answer and hands its text to ApplyServerTime.
 */
#include "game/persistence/NetTime.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"

namespace Com::Orvane::Core {

NetTime::State& NetTime::GetState()
{
    return engine::World::Current().Get<State>();
}

engine::DateTime NetTime::UtcNow()
{
    auto& clock = engine::World::Current().GetClock();
    auto& s = GetState();
    int64_t device = clock.UtcTicks();
    // With a server start of 1000, a device start of 900 and the device clock now at 950, this
    // gives 1050.
    return {s.isNetTime ? device + s.netStartTicks - s.localStartTicks : device};
}

engine::DateTime NetTime::Now()
{
    auto& clock = engine::World::Current().GetClock();
    if (!GetState().isNetTime)
    {
        return {clock.LocalTicks()};
    }
    // The server supplies UTC only, so the zone offset still comes from the device.
    return {UtcNow().ticks +
            static_cast<int64_t>(clock.LocalOffsetSeconds()) * engine::Clock::TicksPerSecond};
}

engine::DateTime NetTime::Today()
{
    return Now().Date();
}

bool NetTime::IsNetTime()
{
    return GetState().isNetTime;
}
bool NetTime::ApplyServerTime(const std::string& body)
{
    auto seconds = GameDataManager::ParseLong(body);
    if (!seconds)
    {
        return false;
    }
    auto& s = GetState();
    // Both starts are overwritten together, so a repeated sync replaces the offset instead of
    // adding to it.
    s.netStartTicks = UtcStartTicks + *seconds * engine::Clock::TicksPerSecond;
    s.localStartTicks = engine::World::Current().GetClock().UtcTicks();
    s.isNetTime = true;
    OVDebug::Log("服务器时间同步成功！");
    return true;
}

bool NetTime::SyncNetTime(std::function<void()> finished)
{
    if (!RequestDomain::HasHost())
    {
        // `finished` is not run on this path; the caller has to go by the return value.
        return false;
    }
    OVDebug::Log("同步服务器时间...");
    HttpManager::HttpGet(
        RequestDomain::NetTime(), {}, "",
        [finished](const HttpInfo* info) {
            if (finished)
            {
                finished();
            }
            if (!info)
            {
                return;
            }
            if (!info->error.empty())
            {
                OVDebug::Error("获取服务器时间失败！");
                return;
            }
            ApplyServerTime(info->text);
        },
        10.0f);
    return true;
}

int64_t NetTime::OffsetSeconds()
{
    auto& s = GetState();
    // Integer division drops the fraction toward zero: 1.5 seconds behind gives -1.
    return s.isNetTime ? (s.netStartTicks - s.localStartTicks) / engine::Clock::TicksPerSecond : 0;
}

} // namespace Com::Orvane::Core
