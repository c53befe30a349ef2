#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {
// The layer name table is configuration shared by every world, like the engine's project settings.
std::array<std::string, 32>& Names()
{
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(const std::string& name)
{
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
    {
        if (!names[i].empty() && names[i] == name)
        {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer)
{
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

void Layers::SetName(int layer, const std::string& name)
{
    if (layer >= 0 && layer < 32)
    {
        Names()[layer] = name;
    }
}

} // namespace engine
