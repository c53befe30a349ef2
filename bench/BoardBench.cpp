// Frames per second of the headless game with a full apron and a full track.
#include "bench/FullGame.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/CarScoreCommon.h"
#include "game/board/InitCarCommand.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/EventDispatcher.h"
#include "game/player/PlayerInfoModel.h"

#include <benchmark/benchmark.h>

namespace {

using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopEvent;

void BM_FullBoardFrame(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    benchgame::BuildFullGame(world);
    auto& player = PlayerInfoModel::Instance();
    for (auto _ : state)
    {
        world.Step(1.0f / 60.0f);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["running"] = player.HeroCount();
    state.counters["slots"] = static_cast<double>(BoardModel::Instance().parkDic.size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

// One lap payment as the finish trigger makes it, with the main page open and listening to the gold.
void BM_LapPayment(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    benchgame::BuildFullGame(world);
    auto* command = InitCarCommand::Current();
    engine::GameObject* road = command ? command->m_Road.Get() : nullptr;
    auto* trigger = road ? road->GetComponentInChildren<CarScoreCommon>() : nullptr;
    auto cars = road ? road->GetComponentsInChildren<CarRoadController>() : std::vector<CarRoadController*>{};
    engine::Collider* car =
        cars.empty() ? nullptr : cars.front()->GetGameObject().GetComponent<engine::Collider>();
    if (!trigger || !car)
    {
        state.SkipWithError("no finish trigger or running vehicle");
        return;
    }
    int laps = 0;
    for (auto _ : state)
    {
        trigger->OnTriggerEnter(*car);
        // A full track pays a few laps a second: let the frames run now and then, untimed, so the
        // sounds and counter steps of the paid laps end as they do in play instead of piling up.
        if (++laps % 8 == 0)
        {
            state.PauseTiming();
            world.Step(0.5f);
            world.Step(0.5f);
            state.ResumeTiming();
        }
    }
    state.counters["gold_digits"] = static_cast<double>(PlayerInfoModel::Instance().RoleGold().size());
}
BENCHMARK(BM_LapPayment)->Unit(benchmark::kNanosecond);

} // namespace
