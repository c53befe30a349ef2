#pragma once
// A real window (hidden) and GL context for a test, or a skip that says why none can be opened, and
// a capture of what a world draws into it.
#include "backend/sdl/DesktopApp.h"
#include "backend/sdl/Screenshot.h"
#include "engine/core/World.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

class WindowFixture : public ::testing::Test
{
  protected:
    void SetUp() override { OpenWindow(450, 800); }

    void OpenWindow(int w, int h)
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
        {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        backend::DesktopOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        options.window.width = w;
        options.window.height = h;
        options.silent = true;
        app = std::make_unique<backend::DesktopApp>();
#if defined(__SANITIZE_ADDRESS__)
        // The X client libraries and the GL driver that SDL loads keep allocations to process exit
        // and are unloaded before the leak check can name them; they are not ours to free.
        __lsan::ScopedDisabler driverAllocations;
#endif
        if (!app->Open(options, LAPMERGE_DEFAULT_RESOURCES))
        {
            GTEST_SKIP() << "no window can be opened here (" << app->Error() << ")";
        }
        app->GetWindow().DrawableSize(width, height);
    }

    engine::render::Image Draw(engine::World& world)
    {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa compiles its draw variants lazily and keeps some of that memory unowned at exit.
        __lsan::ScopedDisabler driverAllocations;
#endif
        app->RenderFrame(world);
        return backend::Screenshot::Capture(width, height);
    }

    // The mean colour of a region of a capture (rows from the top).
    static glm::vec3 Mean(const engine::render::Image& img, glm::ivec2 min, glm::ivec2 max)
    {
        glm::vec3 sum(0);
        for (int y = min.y; y < max.y; ++y)
        {
            for (int x = min.x; x < max.x; ++x)
            {
                sum += glm::vec3(img.At(x, y));
            }
        }
        return sum / float((max.x - min.x) * (max.y - min.y));
    }

    std::unique_ptr<backend::DesktopApp> app;
    int width = 0;
    int height = 0;
};
