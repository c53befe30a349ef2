#include "game/persistence/DataSyncManager.h"

#include "engine/core/World.h"
#include "game/core/ETimer.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"

#include <algorithm>

namespace Com::Orvane::Core {

DataSyncManager& DataSyncManager::Instance()
{
    return engine::World::Current().Get<DataSyncManager>();
}

void DataSyncManager::Init()
{
    if (m_started)
    {
        return;
    }
    m_started = true;
    if (isAnotherDay && isAnotherDay() && onAnotherDay)
    {
        onAnotherDay();
    }
    ETimer::InvokeRepeating([this] { Tick(); }, 0.0f, 1.0f);
    onceExecuteMark = true;
    NetworkPanel::Instance().Start();
}

void DataSyncManager::Tick()
{
    int sec = currSec;
    ++currSec;
    if (NetTime::IsNetTime())
    {
        m_clockRetryWait = 0;
        if (sec % 120 == 0)
        {
            ServerTimeStep();
        }
    }
    else if (sec >= m_nextClockTry && !m_clockAsked)
    {
        // Until the server's clock has answered, it is asked again after a few seconds, then
        // twice as long each time up to the usual 120: a server that was down at the start is
        // found soon after it is back.
        ServerTimeStep();
        m_clockRetryWait = m_clockRetryWait == 0 ? kFirstClockRetry : std::min(m_clockRetryWait * 2, 120);
        m_nextClockTry = sec + m_clockRetryWait;
    }
    if (!NetTime::IsNetTime())
    {
        return;
    }
    if (onceExecuteMark)
    {
        onceExecuteMark = false;
        PlayerSync();
    }
    if (sec % 120 == 0)
    {
        PlayerSync();
    }
    if (sec % 5 == 0)
    {
        MailCheck();
    }
}

void DataSyncManager::ServerTimeStep()
{
    ++m_serverTimeSteps;
    // One clock request at a time: a retry never piles onto one still waiting for its answer.
    m_clockAsked = NetTime::SyncNetTime([this] { m_clockAsked = false; });
}

void DataSyncManager::PlayerSync()
{
    // Counts the attempt, even without a host or a callback.
    ++m_playerSyncs;
    if (!RequestDomain::HasHost())
    {
        return;
    }
    if (syncPlayer)
    {
        syncPlayer();
    }
}
void DataSyncManager::MailCheck()
{
    ++m_mailChecks;
    if (RequestDomain::HasHost() && mailCheck)
    {
        mailCheck();
    }
}

} // namespace Com::Orvane::Core
