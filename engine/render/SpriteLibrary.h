#pragma once
// Sprites by resource path ("Images/Common/gold_24") that are painted by code instead of read from
// a file. Painters register for a path prefix; the longest matching prefix paints. The renderer
// asks here when no image file of that path exists, and layout code can ask for a sprite's size
// headless. Painting is deterministic, so a sprite may be painted again at any time.
#include "engine/render/Image.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::render {

class SpriteLibrary
{
  public:
    // Paints the sprite at path (the full path, the prefix included), or nullopt if it has none.
    using Painter = std::function<std::optional<Image>(const std::string& path)>;

    static bool Register(const std::string& prefix, Painter painter);
    static std::optional<Image> Paint(const std::string& path);
    static bool Has(const std::string& path);
    // Width and height of the painted sprite, or (0, 0) when there is none.
    static glm::ivec2 Size(const std::string& path);
};

} // namespace engine::render
