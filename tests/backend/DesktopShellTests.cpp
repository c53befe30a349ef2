// The desktop loop as a player leaving the game beside other work meets it: the rules go on in the
// background while less is drawn, only a jump of the clock is time away, sound follows the player's
// choice, and a frame that shows nothing new is not drawn again.
#include "WindowFixture.h"
#include "app/console/GameRun.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/modules/offline/OfflineModel.h"

#include <chrono>

namespace {

class DesktopShellTests : public WindowFixture
{
  protected:
    static void Push(Uint32 type, Uint8 windowEvent = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    // A host over a bare world whose picture changes every frame (its sky colour moves).
    backend::DesktopHost HostOf(engine::World& world, int& frames, std::function<void()> atFrame)
    {
        backend::DesktopHost host;
        host.world = [&world]() -> engine::World& { return world; };
        host.setPaused = [&world](bool paused) {
            engine::World::Scope scope(world);
            world.SetPaused(paused);
        };
        host.quit = [&world] {
            engine::World::Scope scope(world);
            world.Quit();
        };
        host.hasQuit = [&world] { return world.HasQuit(); };
        host.beforeFrame = [&world, &frames, atFrame] {
            ++frames;
            engine::World::Scope scope(world);
            world.Get<engine::render::RenderSettings>().backgroundColor.r = float(frames % 200) / 200.0f;
            atFrame();
        };
        return host;
    }
};

} // namespace

// Unfocused the game plays on at full rate and draws about ten frames a second; minimised it plays
// on and draws nothing; its sound is muted there unless the player says otherwise.
TEST_F(DesktopShellTests, GamePlaysOnInTheBackgroundDrawingLess)
{
    engine::World world;
    int frames = 0;
    uint64_t drawnAtBlur = 0, drawnAtMinimise = 0, drawnAtRestore = 0;
    double timeAtBlur = 0, timeAtMinimise = 0, timeAtRestore = 0;
    bool mutedFocused = true, mutedUnfocused = false, mutedMinimised = false;
    std::chrono::steady_clock::time_point blurAt, minimiseAt, restoreAt;
    auto host = HostOf(world, frames, [&] {
        auto now = std::chrono::steady_clock::now();
        if (frames == 10)
        {
            mutedFocused = app->Audio().IsMuted();
            drawnAtBlur = app->FramesDrawn();
            timeAtBlur = world.GetTime().time;
            blurAt = now;
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        }
        else if (frames == 70)
        {
            mutedUnfocused = app->Audio().IsMuted();
            drawnAtMinimise = app->FramesDrawn();
            timeAtMinimise = world.GetTime().time;
            minimiseAt = now;
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        }
        else if (frames == 82)
        {
            mutedMinimised = app->Audio().IsMuted();
            drawnAtRestore = app->FramesDrawn();
            timeAtRestore = world.GetTime().time;
            restoreAt = now;
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        else if (frames == 90)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
        }
    });
    EXPECT_EQ(app->Run(host), 0);

    auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
    double unfocused = seconds(blurAt, minimiseAt);
    double minimised = seconds(minimiseAt, restoreAt);
    EXPECT_FALSE(mutedFocused);
    EXPECT_TRUE(mutedUnfocused);
    EXPECT_TRUE(mutedMinimised);
    // Game time keeps up with the wall clock (within a frame or two of each phase).
    EXPECT_NEAR(timeAtMinimise - timeAtBlur, unfocused, 0.1) << "the rules slowed down unfocused";
    EXPECT_NEAR(timeAtRestore - timeAtMinimise, minimised, 0.25) << "the rules slowed down minimised";
    double unfocusedRate = double(drawnAtMinimise - drawnAtBlur) / unfocused;
    EXPECT_GT(unfocusedRate, 5.0);
    EXPECT_LT(unfocusedRate, 15.0);
    EXPECT_LE(drawnAtRestore - drawnAtMinimise, 1u) << "frames drawn while minimised";
    EXPECT_FALSE(app->Audio().IsMuted()) << "sound comes back with the focus";
}

// The player's choices: pausing in the background stops the game there (as before), and sound can
// stay on there.
TEST_F(DesktopShellTests, PlayerCanPauseInTheBackgroundAndKeepTheSound)
{
    engine::World world;
    int frames = 0;
    std::vector<std::string> calls;
    double timeAtBlur = -1, timeLater = -2;
    bool muted = true;
    auto host = HostOf(world, frames, [&] {
        if (frames == 2)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        }
        else if (frames == 4)
        {
            timeAtBlur = world.GetTime().time;
        }
        else if (frames == 8)
        {
            timeLater = world.GetTime().time;
            muted = app->Audio().IsMuted();
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        else if (frames == 10)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
        }
    });
    auto pause = host.setPaused;
    host.setPaused = [&, pause](bool paused) {
        calls.push_back(paused ? "pause" : "resume");
        pause(paused);
    };
    host.pauseInBackground = [] { return true; };
    host.muteInBackground = [] { return false; };
    EXPECT_EQ(app->Run(host), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(timeAtBlur, timeLater) << "game time ran on while paused in the background";
    EXPECT_FALSE(muted);
}

// A frame that puts the same picture on the screen is not drawn again; a change is.
TEST_F(DesktopShellTests, UnchangedFrameIsNotDrawnAgain)
{
    engine::World world;
    int frames = 0;
    auto host = HostOf(world, frames, [&] {
        engine::World::Scope scope(world);
        // A still sky until frame 20, then one change.
        world.Get<engine::render::RenderSettings>().backgroundColor.r = frames < 20 ? 0.2f : 0.6f;
        if (frames == 30)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
        }
    });
    EXPECT_EQ(app->Run(host), 0);
    EXPECT_EQ(app->FramesDrawn(), 2u);
    EXPECT_GE(app->FramesUnchanged(), 26u);
}

// Away is only a jump of the device clock between frames (the machine slept): the game is paid the
// time away as offline time; an unfocused spell is not time away.
TEST_F(DesktopShellTests, ClockJumpIsTimeAwayAndUnfocusedIsNot)
{
    lapmerge::GameRun run({});
    run.Advance(3.0);
    engine::World& world = run.World();
    int frames = 0;
    bool awayAfterBlur = true, awayAfterJump = false;
    auto host = HostOf(world, frames, [&] {
        engine::World::Scope scope(world);
        auto& offline = Com::Orvane::Scripts::Module::Offline::OfflineModel::Instance();
        if (frames == 2)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        }
        else if (frames == 12)
        {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        else if (frames == 14)
        {
            awayAfterBlur = offline.OfflineTime();
            // The machine sleeps for an hour.
            world.GetClock().Advance(3600);
        }
        else if (frames == 16)
        {
            awayAfterJump = offline.OfflineTime();
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
        }
    });
    host.setPaused = [&](bool paused) { paused ? run.Pause() : run.Resume(); };
    host.quit = [&] { run.Quit(); };
    host.hasQuit = [&] { return run.HasQuit(); };
    host.away = [&](double seconds) { run.Away(seconds); };
    EXPECT_EQ(app->Run(host), 0);
    EXPECT_FALSE(awayAfterBlur) << "an unfocused spell counted as time away";
    EXPECT_TRUE(awayAfterJump) << "the hour asleep was not time away";
}
