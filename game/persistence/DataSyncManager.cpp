/*
 * Counts seconds and starts the server exchanges from them. Init takes effect once: it does the
 * day check, then starts the timer. Tick asks for the server time every 120 seconds and, once
 * NetTime has it, runs the player sync straight away and then every 120 seconds, and the mail
 * check every 5.
 */
#include "game/persistence/DataSyncManager.h"

#include "engine/core/World.h"
#include "game/core/ETimer.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"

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
    // Stands ahead of the IsNetTime test so that the time is still requested while the clock is
    // not yet the server's.
    if (sec % 120 == 0)
    {
        ServerTimeStep();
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
    NetTime::SyncNetTime();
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
