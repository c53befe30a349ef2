// The economy simulator's speed: one game day of one kind of player, fast-forwarded (the tuning
// goal is at most 10 s of wall time), and the first game hour frame by frame for comparison.
#include "app/console/ConsoleCommands.h"
#include "app/sim/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

void PlayDay(benchmark::State& state, lapmerge::SimStrategy strategy, double hours, bool fastForward)
{
    lapmerge::RegisterConsoleCommands();
    int64_t steps = 0;
    for (auto _ : state)
    {
        lapmerge::SimOptions o;
        o.strategy = strategy;
        o.hours = hours;
        o.seed = 1;
        o.fastForward = fastForward;
        lapmerge::Simulation sim(o);
        int rows = 0;
        sim.Run([&rows](const lapmerge::SimRow&) { ++rows; });
        benchmark::DoNotOptimize(rows);
        steps = sim.StepsTaken();
    }
    state.counters["game_hours"] = hours;
    state.counters["steps"] = static_cast<double>(steps);
}

void BM_SimDay(benchmark::State& state)
{
    PlayDay(state, lapmerge::AllStrategies().at(static_cast<size_t>(state.range(0))), 24.0, true);
    state.SetLabel(lapmerge::StrategyName(lapmerge::AllStrategies().at(static_cast<size_t>(state.range(0)))));
}
BENCHMARK(BM_SimDay)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SimHourFrameByFrame(benchmark::State& state)
{
    PlayDay(state, lapmerge::SimStrategy::Attentive, 1.0, false);
}
BENCHMARK(BM_SimHourFrameByFrame)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SimHourFastForward(benchmark::State& state)
{
    PlayDay(state, lapmerge::SimStrategy::Attentive, 1.0, true);
}
BENCHMARK(BM_SimHourFastForward)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
