#pragma once
// The desktop frame loop: window events, input, one world frame on the real clock, drawing, and
// the buffer swap, capped at 60 frames per second. An idle game goes on beside other work: while the
// window is unfocused the rules keep their full rate and the picture is drawn 10 times a second;
// minimised or hidden nothing is drawn and the rules run 10 steps a second on game time that does
// not fall behind. Only a real suspension (the machine asleep, the process stopped: a jump of the
// device clock between two frames) is time away, with its offline earnings. The player may choose to
// pause in the background instead, and sound follows its own choice. A frame where nothing moved is
// not drawn again. The app quits (with the game's save-on-leave) when the window is closed. A
// screenshot can be taken by F12 or once after a given amount of game time.
#include "backend/sdl/AudioDevice.h"
#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/Window.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace backend {

// What the loop asks of the game that runs in it (the app's run of the game fills these in).
struct DesktopHost
{
    // The current world (a restart replaces it).
    std::function<engine::World&()> world;
    std::function<void(bool paused)> setPaused;
    // The app quits: quit callbacks run and the save is flushed.
    std::function<void()> quit;
    std::function<bool()> hasQuit;
    // Called once a frame before the world's frame (the console runs a line of its script here).
    std::function<void()> beforeFrame;
    // True while a script drives the window: its frames are then fixed, so what a script sees
    // depends on game time only, not on how loaded the machine is.
    std::function<bool()> scripted;
    // Escape: close the topmost window of the UI.
    std::function<void()> onBack;
    // A game hotkey: "B", "M", "S", "F1" or "?" (F11 and F12 are the window's own).
    std::function<void(const std::string& key)> onHotkey;
    // The player's choices for the background (unfocused, minimised or hidden): pause the game there
    // (missing: no), and mute its sound there (missing: yes).
    std::function<bool()> pauseInBackground;
    std::function<bool()> muteInBackground;
    // The device clock jumped seconds ahead between two frames: the game was away that long, left at
    // the clock before the jump.
    std::function<void(double seconds)> away;
};

struct DesktopOptions
{
    WindowOptions window;
    // Take one screenshot here after screenshotAfter seconds of game time, then quit.
    std::string screenshotPath;
    double screenshotAfter = -1.0;
    // Where F12 writes its screenshots.
    std::string screenshotDir = ".";
    // No sound device (tests, screenshots).
    bool silent = false;
};

class DesktopApp
{
  public:
    DesktopApp();
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window and the renderer; false with Error() when there is no display or GL.
    bool Open(const DesktopOptions& options, const std::string& resourceRoot);
    const std::string& Error() const { return m_error; }

    // Runs frames until the game quits or the window is closed; 0, or 1 when a screenshot asked
    // for could not be written.
    int Run(DesktopHost& host);

    // One SDL event: window state, keys, text, pointers; closed is set when the window is closed.
    void HandleEvent(const SDL_Event& event, DesktopHost& host, bool& closed);
    // Feeds one SDL mouse or touch event to the world's pointer input (public for tests).
    void HandlePointer(const SDL_Event& event, engine::World& world);

    // Draws the current frame of a world into the back buffer (tests call it directly).
    void RenderFrame(engine::World& world);
    bool WriteScreenshot(const std::string& path);
    // How many frames were drawn into the window, and how many were skipped as the same picture.
    uint64_t FramesDrawn() const { return m_framesDrawn; }
    uint64_t FramesUnchanged() const { return m_framesUnchanged; }
    bool IsBackground() const { return m_minimised || m_hidden || !m_focused; }

    // A gap of the device clock between frames longer than this is a suspension, not a slow frame.
    static constexpr double SuspendGap = 10.0;
    AudioDevice& Audio() { return m_audio; }
    Window& GetWindow() { return m_window; }
    GlRenderer& Renderer() { return *m_renderer; }

  private:
    void SetPaused(DesktopHost& host, bool paused);
    // Pause and mute as the window's state and the player's choices say.
    void FollowBackground(DesktopHost& host, bool fixedFrames);
    // Tells the host of a jump of the device clock since the last frame.
    void CatchSuspension(DesktopHost& host, bool fixedFrames);
    // Draws the frame unless its picture is the one on the screen already; true when drawn.
    bool DrawIfChanged(engine::World& world);
    // Points the sound device at the mixer of the world now running.
    void FollowWorldAudio(engine::World& world);
    // Takes the world's full-screen choice and new clipboard texts to the window and the system.
    void FollowWorldDisplay(engine::World& world);
    std::string NextScreenshotPath() const;

    DesktopOptions m_options;
    Window m_window;
    AudioDevice m_audio;
    const engine::World* m_audioWorld = nullptr;
    bool m_fullScreen = false;
    uint64_t m_clipboardCount = 0;
    std::unique_ptr<GlRenderer> m_renderer;
    engine::render::FrameDrawList m_frame;
    std::string m_error;
    bool m_paused = false;
    bool m_minimised = false;
    bool m_hidden = false;
    bool m_focused = true;
    // The picture on the screen, to tell an unchanged frame; 0: none yet (or exposed, resized).
    uint64_t m_shownDigest = 0;
    uint64_t m_framesDrawn = 0;
    uint64_t m_framesUnchanged = 0;
    // The device clock at the start of the last frame (epoch seconds); < 0 before the first.
    double m_lastClock = -1.0;
    bool m_screenshotRequested = false;
    bool m_mouseDown = false;
    long long m_finger = -1;
};

} // namespace backend
