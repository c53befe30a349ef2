#pragma once
// The user interface as screen quads: every active canvas of the world, lowest sorting order
// first, each walked in hierarchy (sibling) order; images as sprite or flat-colour quads, texts as
// one quad per glyph from the glyph atlas, alphas of canvas groups applied, and everything below a
// mask clipped to the mask's rectangle.
#include "engine/render/DrawList.h"

namespace engine::render {

class GlyphAtlas;

class UiDrawList
{
  public:
    static void Collect(World& world, GlyphAtlas& atlas, std::vector<QuadDraw>& out);
};

} // namespace engine::render
