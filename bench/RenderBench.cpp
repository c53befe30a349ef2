// CPU cost of one frame of a full board with a main-page-like HUD over it: taking the draw list
// from the world, and (with a GL context) submitting it, without waiting for the GPU. Without a
// display SDL's offscreen EGL driver gives the context.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/BoardScene.h"

#ifdef LAPMERGE_BENCH_GL
#include "backend/sdl/DesktopApp.h"
#include "backend/sdl/Gl.h"
#include "bench/FullGame.h"
#endif

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

engine::GameObject* UiNode(const char* name, engine::GameObject* parent, glm::vec2 centre, glm::vec2 size)
{
    auto* n = engine::GameObject::Create(name, parent);
    auto* r = engine::ui::RectTransform::Of(n);
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = centre;
    r->sizeDelta = size;
    return n;
}

// The main page's parts as they stand on screen: top bar with coins, diamonds and level, the
// boost badges, the side buttons, the buy button with its price, the bottom bar of entries.
void BuildHud()
{
    auto* canvas = engine::GameObject::Create("MainPageView");
    engine::ui::RectTransform::Of(canvas)->sizeDelta = {720, 1280};
    canvas->AddComponent<engine::ui::Canvas>();
    auto text = [](engine::GameObject* n, const std::string& s, int size) {
        auto* t = n->AddComponent<engine::ui::Text>();
        t->fontSize = size;
        t->SetText(s);
    };
    auto* top = UiNode("Top", canvas, {360, 1220}, {720, 120});
    top->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.2f, 0.8f};
    const char* icons[] = {"Images/Common/gold_24", "Images/Common/diamonds",
                           "Images/LevelUp_main/LevelUp_Icon_Park_01"};
    const char* values[] = {"1.25aa", "320", "Lv.12"};
    for (int i = 0; i < 3; ++i)
    {
        UiNode("Icon", top, {40.0f + i * 240, 60}, {60, 60})->AddComponent<engine::ui::Image>()->sprite =
            icons[i];
        text(UiNode("Value", top, {150.0f + i * 240, 60}, {160, 60}), values[i], 36);
    }
    for (int i = 0; i < 2; ++i)
    {
        auto* badge = UiNode("Badge", canvas, {80, 1100.0f - i * 70}, {140, 60});
        badge->AddComponent<engine::ui::Image>()->sprite = "Images/Common_Icon/Main_EnterIcon_SpeedUp";
        // The boost badges wobble about z.
        badge->GetTransform().SetLocalEulerAngles({0, 0, i ? -8.0f : 8.0f});
        text(badge, i ? "Income✖2" : "Speed✖2", 24);
    }
    for (int i = 0; i < 6; ++i)
    {
        auto* b = UiNode("Side", canvas, {i < 3 ? 60.0f : 660.0f, 800.0f - (i % 3) * 130}, {100, 100});
        b->AddComponent<engine::ui::Image>()->sprite = "Images/Button/BlueBtn";
        text(UiNode("Caption", b, {50, 10}, {100, 30}), "Shop", 22);
    }
    auto* buy = UiNode("Buy", canvas, {360, 170}, {320, 120});
    buy->AddComponent<engine::ui::Image>()->sprite = "Images/Button/BlueBtn";
    text(UiNode("Price", buy, {180, 60}, {220, 60}), "12.5K", 40);
    UiNode("Coin", buy, {50, 60}, {50, 50})->AddComponent<engine::ui::Image>()->sprite =
        "Images/Common/gold_03";
    auto* bottom = UiNode("Bottom", canvas, {360, 50}, {720, 100});
    bottom->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.2f, 0.9f};
    for (int i = 0; i < 5; ++i)
    {
        UiNode("Entry", bottom, {72.0f + i * 144, 50}, {90, 90})->AddComponent<engine::ui::Image>()->sprite =
            "Images/AchievementIcon/AcIcon_02";
    }
}

void BM_ExtractFrame(benchmark::State& state)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.SetScreenSize(900, 1600);
    testing_board::Build(world);
    BuildHud();
    world.Step(1.0f / 60.0f);
    engine::render::FrameDrawList frame;
    // The first frame rasterises the glyphs; a running game has done that long ago.
    engine::render::DrawList::Extract(world, 900, 1600, frame);
    for (auto _ : state)
    {
        engine::render::DrawList::Extract(world, 900, 1600, frame);
        benchmark::DoNotOptimize(frame.quads.data());
    }
    state.counters["meshes"] = static_cast<double>(frame.MeshCount());
    state.counters["quads"] = static_cast<double>(frame.quads.size());
}
BENCHMARK(BM_ExtractFrame)->Unit(benchmark::kMicrosecond);

#ifdef LAPMERGE_BENCH_GL
// A hidden window without vsync; without a display SDL's offscreen driver gives the context.
bool OpenHiddenWindow(backend::DesktopApp& app, benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    backend::DesktopOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    options.silent = true;
    if (!app.Open(options, LAPMERGE_DEFAULT_RESOURCES))
    {
        state.SkipWithError(("no window: " + app.Error()).c_str());
        return false;
    }
    return true;
}

void BM_RenderFrame(benchmark::State& state)
{
    backend::DesktopApp app;
    if (!OpenHiddenWindow(app, state))
    {
        return;
    }
    engine::World world;
    engine::World::Scope scope(world);
    testing_board::Build(world);
    BuildHud();
    world.Step(1.0f / 60.0f);
    // The first frames upload meshes, sprites and glyphs; a running game has done that long ago.
    for (int i = 0; i < 3; ++i)
    {
        app.RenderFrame(world);
        glFinish();
    }
    for (auto _ : state)
    {
        app.RenderFrame(world);
        // Keep the GPU's queue from growing without bound, outside the timed part.
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["draws"] = static_cast<double>(app.Renderer().Stats().meshDraws);
    state.counters["batches"] = static_cast<double>(app.Renderer().Stats().quadBatches);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// The real game: the main page open over the largest apron, full, and a full track; one frame
// drawn and submitted (draw list and GL calls, no GPU wait), the game step measured beside it.
void BM_RenderGameFrame(benchmark::State& state)
{
    backend::DesktopApp app;
    if (!OpenHiddenWindow(app, state))
    {
        return;
    }
    engine::World world;
    engine::World::Scope scope(world);
    benchgame::BuildFullGame(world);
    for (int i = 0; i < 3; ++i)
    {
        app.RenderFrame(world);
        glFinish();
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        world.Step(1.0f / 60.0f);
        glFinish();
        state.ResumeTiming();
        app.RenderFrame(world);
    }
    state.counters["draws"] = static_cast<double>(app.Renderer().Stats().meshDraws);
    state.counters["batches"] = static_cast<double>(app.Renderer().Stats().quadBatches);
}
BENCHMARK(BM_RenderGameFrame)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
