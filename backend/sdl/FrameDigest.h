#pragma once
// A 64-bit digest of what a frame draws: its views, meshes (with their versions), particles, quads,
// models in the interface, the glyph atlas, the lighting and the drawable's size. Two frames with the
// same digest put the same picture on the screen, so the second need not be drawn.
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"

#include <cstdint>

namespace backend {

uint64_t FrameDigest(const engine::render::FrameDrawList& frame,
                     const engine::render::RenderSettings& settings, int width, int height);

} // namespace backend
