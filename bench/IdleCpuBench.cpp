// What leaving the game open costs: the process's CPU (every thread, the software GL's too) while
// the real frame loop runs the full game in a 450 x 800 window, focused, unfocused and minimised.
// Each state is played for LAPMERGE_IDLE_SECONDS (60 by default) of wall time after a 2 s warm-up;
// "cpu" is the share of one core, "fps" the frames drawn a second. Run it under a display (Xvfb).
#include "FullGame.h"
#include "backend/sdl/DesktopApp.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double ProcessCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// 0 focused, 1 unfocused, 2 minimised.
void BM_IdleCpu(benchmark::State& state)
{
    const double span =
        std::getenv("LAPMERGE_IDLE_SECONDS") ? std::atof(std::getenv("LAPMERGE_IDLE_SECONDS")) : 60.0;
    backend::DesktopApp app;
    backend::DesktopOptions options;
    options.window.vsync = false;
    options.silent = true;
    if (!app.Open(options, LAPMERGE_DEFAULT_RESOURCES))
    {
        state.SkipWithError(("no window: " + app.Error()).c_str());
        return;
    }
    engine::World world;
    {
        engine::World::Scope scope(world);
        benchgame::BuildFullGame(world);
    }
    for (auto _ : state)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        bool measuring = false, done = false;
        double cpuStart = 0, cpuEnd = 0;
        uint64_t drawnStart = 0, drawnEnd = 0;
        int frames = 0;
        backend::DesktopHost host;
        host.world = [&]() -> engine::World& { return world; };
        host.hasQuit = [&] { return done; };
        host.beforeFrame = [&] {
            if (++frames == 2 && state.range(0) > 0)
            {
                SDL_Event e{};
                e.type = SDL_WINDOWEVENT;
                e.window.event = state.range(0) == 1 ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_MINIMIZED;
                SDL_PushEvent(&e);
            }
            double t = std::chrono::duration<double>(Clock::now() - start).count();
            if (!measuring && t >= 2.0)
            {
                measuring = true;
                cpuStart = ProcessCpuSeconds();
                drawnStart = app.FramesDrawn();
            }
            else if (measuring && t >= 2.0 + span)
            {
                cpuEnd = ProcessCpuSeconds();
                drawnEnd = app.FramesDrawn();
                done = true;
            }
        };
        app.Run(host);
        state.counters["cpu"] = (cpuEnd - cpuStart) / span;
        state.counters["fps"] = double(drawnEnd - drawnStart) / span;
        state.counters["gameSeconds"] = world.GetTime().time;
    }
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
