#pragma once
// The game as the headless runner starts it, on a save in memory, loaded to its main page, with
// every slot of the largest apron filled and the track full.
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/player/PlayerInfoModel.h"

#include <memory>

namespace benchgame {

inline void BuildFullGame(engine::World& world)
{
    using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
    using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
    using Com::Orvane::Scripts::Module::Shop::ShopEvent;
    world.GetRandom().Seed(1);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    auto* boot = engine::GameObject::Create("SystemBootStrap");
    boot->SetDontDestroyOnLoad();
    boot->AddComponent<Com::Orvane::Core::SystemBootStrap>();
    auto& player = PlayerInfoModel::Instance();
    player.SetIsFirstGuideOver(1);
    player.SetRoleLevel(31);
    world.Advance(0.5);
    auto& model = MainPageModel::Instance();
    // Every slot filled; the track's places taken by the first vehicles.
    while (!BoardModel::Instance().freePark.empty())
    {
        ShopEvent e(ShopEvent::BUYHERO);
        e.Level = 5;
        e.MoneyType = 9;
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
    world.Advance(1.0);
    int sent = 0;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (auto* car = slot->Vehicle(); car && sent < model.OnLevelInfoRun(player.RoleLevel()))
        {
            car->Busy();
            ++sent;
        }
    }
    world.Advance(1.0);
}

} // namespace benchgame
