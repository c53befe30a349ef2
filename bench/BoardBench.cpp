// Frames per second of the headless game with a full apron and a full track.
#include "bench/FullGame.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/board/CarParkController.h"
#include "game/board/InitCarCommand.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/player/PlayerInfoModel.h"

#include <benchmark/benchmark.h>

namespace {

using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopEvent;

void BM_FullBoardFrame(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    benchgame::BuildFullGame(world);
    auto& player = PlayerInfoModel::Instance();
    auto& model = MainPageModel::Instance();
    for (auto _ : state)
    {
        world.Step(1.0f / 60.0f);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["running"] = player.HeroCount();
    state.counters["slots"] = static_cast<double>(model.parkDic.size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
