#pragma once
// How a mesh is shaded: a colour multiplied into the vertex colours (the game greys a vehicle out
// by setting it), lit or unlit, and blended when transparent.
#include <glm/glm.hpp>

namespace engine::render {

struct Material
{
    glm::vec4 color{1.0f};
    bool lit = true;
    // Blended over what is behind and drawn after the opaque meshes, far to near.
    bool transparent = false;
    // Added light, for coins and glowing effects that must read in shadow too.
    float emission = 0.0f;
};

} // namespace engine::render
