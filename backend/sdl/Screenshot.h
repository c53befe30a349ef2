#pragma once
// Reads back what the current GL framebuffer shows and writes it as a PNG.
#include "engine/render/Image.h"

#include <string>

namespace backend {

class Screenshot
{
  public:
    // The framebuffer's pixels, rows top to bottom.
    static engine::render::Image Capture(int width, int height);
    // False (and a log line saying why) when the file cannot be written.
    static bool WritePng(const engine::render::Image& image, const std::string& path);
};

} // namespace backend
