#pragma once
// The user interface as screen quads: every active canvas of the world, lowest sorting order
// first, each walked in hierarchy (sibling) order. Every node is placed by its rectangle and its
// own local rotation and scale on top of its parent's, so a tilted badge or a scaled panel draws
// as it stands; images become sprite or flat-colour quads, texts one quad per glyph from the
// glyph atlas, alphas of canvas groups are applied, and everything below a mask is clipped to the
// mask's rectangle. 3D content held in the tree (a node without a rectangle that carries meshes
// or particles) is drawn at its place among the quads, in the screen pixels of its parent's
// rectangle; inside a view that has a model preview camera (a camera under the view's root) it
// is seen through that camera: its culling layers, over the view's rectangle.
#include "engine/render/DrawList.h"

namespace engine::render {

class GlyphAtlas;

class UiDrawList
{
  public:
    static void Collect(World& world, GlyphAtlas& atlas, FrameDrawList& out);
};

} // namespace engine::render
