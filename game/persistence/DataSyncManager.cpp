#include "game/persistence/DataSyncManager.h"

#include "engine/core/World.h"
#include "game/core/ETimer.h"
#include "game/modules/task/TaskModel.h"
#include "game/persistence/NetTime.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Core {

using Scripts::Module::Player::PlayerInfoModel;
using Scripts::Module::Task::TaskModel;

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
    auto& model = PlayerInfoModel::Instance();
    if (TaskModel::Instance().IsAnotherDay())
    {
        // Until the ranking comes from the server, a new day draws a place in [10,000, 50,000,000).
        model.SetRoleRank(engine::World::Current().GetRandom().Range(10000, 50000000));
    }
    ETimer::InvokeRepeating([this] { Tick(); }, 0.0f, 1.0f);
    onceExecuteMark = true;
    NetworkPanel::Instance().Start();
}

void DataSyncManager::Tick()
{
    int sec = currSec;
    ++currSec;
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
    ++m_playerSyncs;
    if (!RequestDomain::HasHost())
    {
        return;
    }
    // Main data first; once its upload is accepted, the career.
    PlayerInfoModel::Instance().SyncPlayerData([] { PlayerInfoModel::Instance().SyncCareerData(nullptr); });
}
namespace {
std::function<void()>& MailCheckHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void DataSyncManager::SetMailCheck(std::function<void()> check)
{
    MailCheckHook() = std::move(check);
}

void DataSyncManager::MailCheck()
{
    ++m_mailChecks;
    if (RequestDomain::HasHost() && MailCheckHook())
    {
        MailCheckHook()();
    }
}

} // namespace Com::Orvane::Core
