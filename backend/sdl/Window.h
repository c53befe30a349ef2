#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, portrait by default, resizable and
// high-DPI aware (the drawable may have more pixels than the window has points).
#include <SDL2/SDL.h>
#include <string>

namespace backend {

struct WindowOptions
{
    std::string title = "LapMerge";
    int width = 450;
    int height = 800;
    bool vsync = true;
    bool hidden = false;
};

class Window
{
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in Error(), when no display or no GL 3.3 context can be had.
    bool Open(const WindowOptions& options);
    bool IsOpen() const { return m_window != nullptr; }
    const std::string& Error() const { return m_error; }

    // Size in window points (what mouse events report) and in drawable pixels (what GL draws).
    void Size(int& w, int& h) const;
    void DrawableSize(int& w, int& h) const;
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    float PixelRatio() const;
    void Swap();
    SDL_Window* Handle() const { return m_window; }
    bool HasVsync() const { return m_vsync; }

  private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_sdlStarted = false;
    bool m_vsync = false;
    std::string m_error;
};

} // namespace backend
