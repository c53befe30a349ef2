#include "backend/sdl/DesktopApp.h"

#include "backend/sdl/FrameDigest.h"
#include "backend/sdl/Screenshot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>

namespace backend {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// Unfocused, the picture is drawn this often; minimised or hidden, the rules step this often.
constexpr double kBackgroundFrameSeconds = 1.0 / 10.0;
// A longer gap (a debugger stop, a dragged window) is not played as game time in one frame.
constexpr double kLongestFrame = 0.1;
} // namespace

DesktopApp::DesktopApp() = default;
DesktopApp::~DesktopApp()
{
    // GL objects go while the context is still there.
    m_renderer.reset();
}

bool DesktopApp::Open(const DesktopOptions& options, const std::string& resourceRoot)
{
    m_options = options;
    if (!m_window.Open(options.window))
    {
        m_error = m_window.Error();
        return false;
    }
    m_renderer = std::make_unique<GlRenderer>();
    if (!m_renderer->Init())
    {
        m_error = "the renderer's shaders cannot be built on this OpenGL";
        return false;
    }
    m_renderer->SetResourceRoot(resourceRoot);
    if (!options.silent && !m_audio.Open())
    {
        engine::Log::Infof("AUDIO: {}; the game runs silent", m_audio.Error());
    }
    return true;
}

void DesktopApp::FollowWorldAudio(engine::World& world)
{
    if (&world == m_audioWorld || !m_audio.IsOpen())
    {
        return;
    }
    engine::World::Scope scope(world);
    m_audio.Lock();
    m_audio.SetMixer(&world.Get<engine::AudioMixer>());
    m_audioWorld = &world;
    m_audio.Unlock();
}

void DesktopApp::FollowWorldDisplay(engine::World& world)
{
    if (world.FullScreen() != m_fullScreen && m_window.Handle())
    {
        // Desktop full screen keeps the display mode, so leaving it is instant and safe.
        if (SDL_SetWindowFullscreen(m_window.Handle(),
                                    world.FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        {
            engine::Log::Warningf("WINDOW: full screen {} failed: {}", world.FullScreen() ? "on" : "off",
                                  SDL_GetError());
        }
        m_fullScreen = world.FullScreen();
    }
    if (!world.HasClipboardReader())
    {
        // A new world (a start or a relaunch): it reads the system clipboard, and its count starts
        // afresh without wiping what the clipboard holds.
        world.SetClipboardReader([] {
            std::string text;
            if (char* t = SDL_GetClipboardText())
            {
                text = t;
                SDL_free(t);
            }
            return text;
        });
        m_clipboardCount = world.ClipboardCount();
    }
    if (world.ClipboardCount() != m_clipboardCount)
    {
        m_clipboardCount = world.ClipboardCount();
        if (SDL_SetClipboardText(world.ClipboardText().c_str()) != 0)
        {
            engine::Log::Warningf("WINDOW: clipboard not set: {}", SDL_GetError());
        }
    }
}

void DesktopApp::RenderFrame(engine::World& world)
{
    int dw = 0, dh = 0;
    m_window.DrawableSize(dw, dh);
    engine::World::Scope scope(world);
    world.SetScreenSize(dw, dh);
    engine::render::DrawList::Extract(world, dw, dh, m_frame);
    m_renderer->Render(m_frame, world.Get<engine::render::RenderSettings>(), dw, dh);
    // Drawn outside the loop's own check: the loop's next frame is drawn whatever it shows.
    m_shownDigest = 0;
}

bool DesktopApp::DrawIfChanged(engine::World& world)
{
    int dw = 0, dh = 0;
    m_window.DrawableSize(dw, dh);
    engine::World::Scope scope(world);
    world.SetScreenSize(dw, dh);
    engine::render::DrawList::Extract(world, dw, dh, m_frame);
    const auto& settings = world.Get<engine::render::RenderSettings>();
    uint64_t digest = FrameDigest(m_frame, settings, dw, dh);
    if (digest == m_shownDigest)
    {
        ++m_framesUnchanged;
        return false;
    }
    m_renderer->Render(m_frame, settings, dw, dh);
    m_shownDigest = digest;
    ++m_framesDrawn;
    return true;
}

bool DesktopApp::WriteScreenshot(const std::string& path)
{
    int dw = 0, dh = 0;
    m_window.DrawableSize(dw, dh);
    bool ok = Screenshot::WritePng(Screenshot::Capture(dw, dh), path);
    if (ok)
    {
        engine::Log::Infof("SCREENSHOT: {} ({} x {})", path, dw, dh);
    }
    return ok;
}

std::string DesktopApp::NextScreenshotPath() const
{
    std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    for (int n = 0;; ++n)
    {
        std::string name =
            n == 0 ? fmt::format("lapmerge-{}.png", stamp) : fmt::format("lapmerge-{}-{}.png", stamp, n);
        std::string path = (std::filesystem::path(m_options.screenshotDir) / name).string();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
        {
            return path;
        }
    }
}

void DesktopApp::SetPaused(DesktopHost& host, bool paused)
{
    if (paused == m_paused)
    {
        return;
    }
    m_paused = paused;
    // A paused game makes no sound: its sources do not move on either.
    m_audio.SetPaused(paused);
    if (host.setPaused)
    {
        host.setPaused(paused);
    }
}

void DesktopApp::FollowBackground(DesktopHost& host, bool fixedFrames)
{
    // Screenshot and script runs ignore focus: the test's window under Xvfb may never get it.
    const bool background = !fixedFrames && IsBackground();
    SetPaused(host, background && host.pauseInBackground && host.pauseInBackground());
    m_audio.SetMuted(background && (!host.muteInBackground || host.muteInBackground()));
}

void DesktopApp::CatchSuspension(DesktopHost& host, bool fixedFrames)
{
    engine::World& world = host.world();
    double now = world.GetClock().UtcEpochSeconds();
    double gap = m_lastClock < 0 ? 0.0 : now - m_lastClock;
    m_lastClock = now;
    // A paused game already left at its pause; a script's clock moves are its own.
    if (gap > SuspendGap && !m_paused && !fixedFrames && host.away)
    {
        engine::Log::Infof("WINDOW: the clock jumped {:.0f} s between two frames; the game was away", gap);
        host.away(gap);
        m_lastClock = host.world().GetClock().UtcEpochSeconds();
    }
}

void DesktopApp::HandlePointer(const SDL_Event& event, engine::World& world)
{
    int ww = 0, wh = 0, dw = 0, dh = 0;
    m_window.Size(ww, wh);
    m_window.DrawableSize(dw, dh);
    if (ww <= 0 || wh <= 0)
    {
        return;
    }
    // The engine's screen is the drawable in pixels with y up; SDL reports window points with y down.
    auto fromWindow = [&](float x, float y) { return glm::vec2(x * dw / ww, dh - y * dh / wh); };
    auto fromTouch = [&](float nx, float ny) { return glm::vec2(nx * dw, dh - ny * dh); };
    engine::World::Scope scope(world);
    auto& input = world.Get<engine::Input>();
    auto& ui = world.Get<engine::ui::EventSystem>();
    if (!input.uiHitTest)
    {
        // A touch that the UI took never reaches the board: the UI hears of it first, below.
        input.uiHitTest = [&ui, dh](glm::vec2 p) {
            glm::vec2 top(p.x, static_cast<float>(dh) - p.y);
            return ui.IsPointerClaimed(0) || ui.IsPointerOverUI(top);
        };
    }
    // The UI's screen has y down, the engine's input y up: each gets its own.
    auto press = [&](glm::vec2 p) {
        ui.PointerDown({p.x, static_cast<float>(dh) - p.y});
        input.Press(p.x, p.y);
    };
    auto move = [&](glm::vec2 p) {
        ui.PointerMove({p.x, static_cast<float>(dh) - p.y});
        input.Move(p.x, p.y);
    };
    auto release = [&](glm::vec2 p) {
        input.Move(p.x, p.y);
        input.Release();
        ui.PointerUp({p.x, static_cast<float>(dh) - p.y});
    };
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_finger < 0)
        {
            press(fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            m_mouseDown = true;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_mouseDown)
        {
            release(fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            m_mouseDown = false;
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && m_finger < 0)
        {
            move(fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
        // One pointer: the first finger down drives it until it lifts.
        if (m_finger < 0 && !m_mouseDown)
        {
            m_finger = static_cast<long long>(event.tfinger.fingerId);
            press(fromTouch(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (static_cast<long long>(event.tfinger.fingerId) == m_finger)
        {
            move(fromTouch(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) == m_finger)
        {
            release(fromTouch(event.tfinger.x, event.tfinger.y));
            m_finger = -1;
        }
        break;
    default:
        break;
    }
}

void DesktopApp::HandleEvent(const SDL_Event& event, DesktopHost& host, bool& closed)
{
    switch (event.type)
    {
    case SDL_QUIT:
        closed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            m_hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            m_hidden = false;
            m_shownDigest = 0;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // What the screen shows is no longer known to be the last picture.
            m_shownDigest = 0;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandlePointer(event, host.world());
        break;
    case SDL_TEXTINPUT: {
        engine::World::Scope scope(host.world());
        host.world().Get<engine::ui::EventSystem>().TextInput(event.text.text);
        break;
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
        {
            // Held down it repeats, as in any text box.
            engine::World::Scope scope(host.world());
            host.world().Get<engine::ui::EventSystem>().KeyBackspace();
            break;
        }
        if (event.key.repeat)
        {
            break;
        }
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        {
            engine::World::Scope scope(host.world());
            host.world().Get<engine::ui::EventSystem>().KeySubmit();
        }
        else if (event.key.keysym.sym == SDLK_F12)
        {
            m_screenshotRequested = true;
        }
        else if (event.key.keysym.sym == SDLK_ESCAPE && host.onBack)
        {
            host.onBack();
        }
        else if (event.key.keysym.sym == SDLK_F11)
        {
            SDL_Window* window = m_window.Handle();
            bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        else if (host.onHotkey)
        {
            SDL_Keycode key = event.key.keysym.sym;
            bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            const char* name = key == SDLK_b                                            ? "B"
                               : key == SDLK_m                                          ? "M"
                               : key == SDLK_s                                          ? "S"
                               : key == SDLK_F1                                         ? "F1"
                               : (key == SDLK_QUESTION || (key == SDLK_SLASH && shift)) ? "?"
                                                                                        : nullptr;
            if (name)
            {
                host.onHotkey(name);
            }
        }
        break;
    default:
        break;
    }
}

int DesktopApp::Run(DesktopHost& host)
{
    using Clock = std::chrono::steady_clock;
    bool shotPending = !m_options.screenshotPath.empty();
    double played = 0.0;
    int result = 0;
    auto last = Clock::now();
    auto lastDrawn = last - std::chrono::seconds(1);
    bool closed = false;
    while (!closed && !(host.hasQuit && host.hasQuit()))
    {
        auto frameStart = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            HandleEvent(event, host, closed);
        }
        if (closed)
        {
            break;
        }
        // A timed screenshot and a script play fixed frames, so what they see depends on game time only.
        const bool fixedFrames = shotPending || (host.scripted && host.scripted());
        CatchSuspension(host, fixedFrames);
        FollowBackground(host, fixedFrames);
        const bool drawable = !(m_minimised || m_hidden);

        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // Minimised, the steps are longer, so the rules keep their pace at a tenth of the wake-ups.
        dt = fixedFrames ? kFrameSeconds
                         : std::clamp(dt, 0.0, drawable ? kLongestFrame : 2 * kBackgroundFrameSeconds);
        if (host.beforeFrame)
        {
            // The console may restart the game, destroying the world the audio thread mixes from.
            m_audio.Lock();
            m_audio.SetMixer(nullptr);
            m_audioWorld = nullptr;
            host.beforeFrame();
            m_audio.Unlock();
            if (host.hasQuit && host.hasQuit())
            {
                break;
            }
        }
        engine::World& world = host.world();
        FollowWorldAudio(world);
        if (!m_paused)
        {
            engine::World::Scope scope(world);
            // The frame's cameras and layout see the window as it is now (it may just have been resized).
            int dw = 0, dh = 0;
            m_window.DrawableSize(dw, dh);
            world.SetScreenSize(dw, dh);
            world.Step(static_cast<float>(dt));
            played += dt;
            if (world.IsQuitRequested())
            {
                closed = true;
            }
        }
        FollowWorldDisplay(world);
        if (!drawable)
        {
            // Nothing to draw into; the rules go on at ten steps a second, waking for any event.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(kBackgroundFrameSeconds * 1000));
            continue;
        }
        // Unfocused, the picture follows the game at ten frames a second.
        const bool drawDue =
            fixedFrames || m_focused ||
            std::chrono::duration<double>(frameStart - lastDrawn).count() >= kBackgroundFrameSeconds - 1e-3;
        const bool shotDue =
            m_screenshotRequested || (shotPending && played + 1e-9 >= m_options.screenshotAfter);
        bool drawn = false;
        if (drawDue || shotDue)
        {
            lastDrawn = frameStart;
            // A screenshot reads the back buffer, so its frame is drawn whatever it shows.
            if (shotDue)
            {
                m_shownDigest = 0;
            }
            drawn = DrawIfChanged(world);
        }
        if (m_screenshotRequested)
        {
            m_screenshotRequested = false;
            WriteScreenshot(NextScreenshotPath());
        }
        if (shotPending && played + 1e-9 >= m_options.screenshotAfter)
        {
            shotPending = false;
            result = WriteScreenshot(m_options.screenshotPath) ? 0 : 1;
            closed = true;
        }
        if (drawn)
        {
            m_window.Swap();
        }
        // The cap holds where vsync is off or missing (Xvfb has none), and where nothing was drawn.
        auto spent = Clock::now() - frameStart;
        auto budget = std::chrono::duration<double>(kFrameSeconds);
        if (!fixedFrames && spent < budget)
        {
            SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
        }
    }
    if (host.quit && !(host.hasQuit && host.hasQuit()))
    {
        host.quit();
    }
    // The world goes after this returns; stop mixing from it first.
    m_audio.Close();
    m_audioWorld = nullptr;
    return result;
}

} // namespace backend
