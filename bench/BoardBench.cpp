// Frames per second of the headless game with a full apron and a full track.
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/SystemBootStrap.h"
#include "game/board/CarParkController.h"
#include "game/board/InitCarCommand.h"
#include "game/board/ParkItem.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/ShopEvent.h"
#include "game/player/PlayerInfoModel.h"

#include <benchmark/benchmark.h>

namespace {

using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopEvent;

void BM_FullBoardFrame(benchmark::State& state)
{
    // The game as the headless runner starts it, on a save in memory.
    engine::World world;
    engine::World::Scope scope(world);
    world.GetRandom().Seed(1);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    auto* boot = engine::GameObject::Create("SystemBootStrap");
    boot->SetDontDestroyOnLoad();
    boot->AddComponent<Com::Orvane::Core::SystemBootStrap>();
    auto& player = PlayerInfoModel::Instance();
    player.SetIsFristGuideOver(1);
    player.SetRoleLevel(31);
    world.Advance(0.5);
    auto& model = MainPageModel::Instance();
    // Every slot filled; the track's twelve places taken by the first twelve.
    while (!model.freePark.empty())
    {
        ShopEvent e(ShopEvent::BUYHERO);
        e.Level = 5;
        e.MoneyType = 9;
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
    world.Advance(1.0);
    int sent = 0;
    for (auto& [id, slot] : model.parkDic)
    {
        if (auto* car = slot->Vehicle(); car && sent < model.OnLevelInfoRun(player.RoleLevel()))
        {
            car->Busy();
            ++sent;
        }
    }
    world.Advance(1.0);
    for (auto _ : state)
    {
        world.Step(1.0f / 60.0f);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["running"] = player.HeroCount();
    state.counters["slots"] = static_cast<double>(model.parkDic.size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
