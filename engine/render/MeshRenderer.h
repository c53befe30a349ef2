#pragma once
// Draws a mesh at its object's world transform with a material.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine::render {

class MeshRenderer final : public Component
{
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, Material look = {}) : mesh(std::move(m)), material(look) {}
    const char* TypeName() const override { return "MeshRenderer"; }
    bool WantsUpdate() const override { return false; }

    std::shared_ptr<const Mesh> mesh;
    Material material;
};

} // namespace engine::render
