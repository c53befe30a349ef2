/*
 * Opens an SDL window with an OpenGL context and gives both back on destruction. Open works in a
 * fixed order, video subsystem, attributes, window, context, swap interval, and stops at the first
 * failure with the reason in m_error. Whatever was created until then stays in the members for the
 * destructor.
 */
#include "backend/sdl/Window.h"

#include "backend/sdl/Gl.h"

namespace backend {

// Goes in reverse order of Open, since the context needs its window and both need the subsystem.
// Each part is tested because Open may have stopped halfway.
Window::~Window()
{
    if (m_context)
    {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window)
    {
        SDL_DestroyWindow(m_window);
    }
    if (m_sdlStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::Open(const WindowOptions& options)
{
    // Keep the desktop's compositor running and let a closed window end the game, not SDL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        m_error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden)
    {
        flags |= SDL_WINDOW_HIDDEN;
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
    if (!m_window)
    {
        m_error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
    {
        m_error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // True only when vsync was asked for and the driver accepted it.
    m_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync)
    {
        SDL_GL_SetSwapInterval(0);
    }
    return true;
}

void Window::Size(int& w, int& h) const
{
    SDL_GetWindowSize(m_window, &w, &h);
}

void Window::DrawableSize(int& w, int& h) const
{
    SDL_GL_GetDrawableSize(m_window, &w, &h);
}

float Window::PixelRatio() const
{
    int w = 0, h = 0, dw = 0, dh = 0;
    Size(w, h);
    DrawableSize(dw, dh);
    // A 450 point window with 900 drawable pixels gives 2; a zero width gives 1 instead of a
    // division by zero.
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

void Window::Swap()
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace backend
