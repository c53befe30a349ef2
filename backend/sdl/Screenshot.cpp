/*
 * Copies the current framebuffer into an RGBA image and saves such images as PNG. Capture needs
 * the GL context current and turns GL's row order around, so its result can go straight to
 * WritePng, which expects the top row first.
 */
#include "backend/sdl/Screenshot.h"

#include "backend/sdl/Gl.h"
#include "engine/core/Log.h"

#include <cstring>
#include <filesystem>
#include <stb/stb_image_write.h>

namespace backend {

engine::render::Image Screenshot::Capture(int width, int height)
{
    engine::render::Image image(width, height);
    if (!image.IsValid())
    {
        return image;
    }
    std::vector<uint8_t> rows(image.Pixels().size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run bottom to top; a window shot is opaque whatever alpha the blending left.
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
    {
        // With height 3, image row 0 takes GL row 2, row 1 stays, and row 2 takes GL row 0.
        std::memcpy(&image.Pixels()[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    }
    for (size_t i = 3; i < image.Pixels().size(); i += 4)
    {
        image.Pixels()[i] = 255;
    }
    return image;
}

bool Screenshot::WritePng(const engine::render::Image& image, const std::string& path)
{
    if (!image.IsValid())
    {
        engine::Log::Errorf("SCREENSHOT: nothing to write to {} (empty picture)", path);
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so there is no folder to create.
    if (!parent.empty())
    {
        // The error code keeps this from throwing; a folder that could not be made shows up as the
        // failed write below.
        std::filesystem::create_directories(parent, ec);
    }
    if (!stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(),
                        image.Width() * 4))
    {
        engine::Log::Errorf("SCREENSHOT: cannot write {}", path);
        return false;
    }
    return true;
}

} // namespace backend
