#include "game/boot/SystemBootStrap.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/TrackIncome.h"
#include "game/boot/GameModules.h"
#include "game/config/CoinUnitsProvider.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/core/RoutineManager.h"
#include "game/core/TimeUtils.h"
#include "game/economy/BoostClock.h"
#include "game/modules/informationpage/DesktopSettings.h"
#include "game/persistence/DataCacheManager.h"
#include "game/persistence/DataSyncManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Core {

void SystemBootStrap::Start()
{
    UseCoinUnitTable(GetGameObject().GetWorld());
    ManagerRegister();
    Register();
    Listener();
    OpenView();
}

void SystemBootStrap::ManagerRegister()
{
    InitTweening();
    RoutineManager::Init(this);
    CreateViewManager();
    InitLayers();
    InstallModules();
    InitDataSync();
    // The window takes the player's saved full-screen choice before the first view opens.
    Scripts::Module::InformationPage::DesktopSettings::Apply();
}

void SystemBootStrap::InstallModules()
{
    // The track's multipliers follow the player's factors ahead of every other listener of them.
    ::TrackIncome::Install();
    // The sync driver sits below the player model; it hands it its steps.
    DataSyncManager::Instance().syncPlayer = [] {
        // Main data first; once its upload is accepted, the career.
        auto& player = Scripts::Module::Player::PlayerInfoModel::Instance();
        player.SyncPlayerData(
            [] { Scripts::Module::Player::PlayerInfoModel::Instance().SyncCareerData(nullptr); });
    };
    // Modules hook into the board, the player model and the sync driver before anything runs.
    InstallGameModules();
}

void SystemBootStrap::InitTweening()
{
    // No recycling, safe mode, errors only: set before the first tween runs.
    engine::TweenSettings settings;
    settings.recycleAllByDefault = false;
    settings.useSafeMode = true;
    settings.logBehaviour = engine::TweenLogBehaviour::ErrorsOnly;
    engine::World::Current().Get<engine::Tweens>().Init(settings);
}

void SystemBootStrap::CreateViewManager()
{
    BasicViewManager::SetInstance<InsideViewManager>();
    BasicViewManager::Instance()->Init();
}

void SystemBootStrap::InitLayers()
{
    LayerManager::Instance().initLayer();
}

void SystemBootStrap::InitDataSync()
{
    DataSyncManager::Instance().Init();
}

void SystemBootStrap::Register()
{
    EventBus::GetDispatcher().DispatchEvent(SystemEvent(SystemEvent::START_UP));
}

void SystemBootStrap::Listener()
{
    auto& bus = EventBus::GetDispatcher();
    bus.AddEventListener<SystemEvent>(SystemEvent::LOG_OFF,
                                      engine::Listen(this, &SystemBootStrap::SystemLogOffHandler));
    bus.AddEventListener<SystemEvent>(SystemEvent::QUIT,
                                      engine::Listen(this, &SystemBootStrap::SystemQuitOffHandler));
}

void SystemBootStrap::OpenView()
{
    // The loading screen runs the rest of the start-up in its own routine.
    EventBus::GetDispatcher().DispatchEvent(ViewEvent(
        ViewEvent::OPEN, ViewType{"Com.Orvane.Scripts.Module.Loading.LoadingView"}, LayerEnum::BackGroundUI));
}

void SystemBootStrap::OnApplicationPause(bool pause)
{
    if (!pause)
    {
        return;
    }
    if (isFirstLogin)
    {
        // The first trip to the background after start writes nothing.
        isFirstLogin = false;
        return;
    }
    SaveOnLeave();
}

void SystemBootStrap::OnApplicationQuit()
{
    SaveOnLeave();
}

void SystemBootStrap::SaveOnLeave()
{
    using Scripts::Module::Player::PlayerInfoModel;
    auto& player = PlayerInfoModel::Instance();
    engine::DateTime now = Utils::TimeUtils::Now();
    player.SetRoleOfflineTime(Utils::TimeUtils::DateTime2DateTimeStr(now));
    Scripts::Module::Economy::BoostClock::Instance().SaveEnds();
    player.SaveAcquireCarNum();
    player.SaveTaskRewardState();
}

void SystemBootStrap::Clear()
{
    DataCacheManager::Instance().Clear();
}

void SystemBootStrap::SystemLogOffHandler(SystemEvent& /*e*/)
{
    Clear();
    EventBus::GetDispatcher().DispatchEvent(SystemEvent(SystemEvent::START_UP));
}

void SystemBootStrap::SystemQuitOffHandler(SystemEvent& /*e*/)
{
    engine::World::Current().RequestQuit();
}

} // namespace Com::Orvane::Core
