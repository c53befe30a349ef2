#pragma once
// Named drawing and physics layers (0..31), with the usual built-in names; the game adds its own.
#include <string>

namespace engine {

class Layers
{
  public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    static unsigned Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

} // namespace engine
