// Every benchmark program starts as the app does: the game's types registered before any world.
#include "game/boot/GameTypes.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
