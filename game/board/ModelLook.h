#pragma once
// How a generated model looks: a shape kind, a body colour and a size, plus the tint set on all of
// its materials (grey while a parked vehicle is out on the track). The renderer draws from this.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>

class ModelLook : public engine::Component
{
  public:
    const char* TypeName() const override { return "ModelLook"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    // "box", "wedge", "capsule", "disc", "cone", "plate", ...
    std::string shape = "box";
    glm::vec4 color{1.0f};
    glm::vec3 size{1.0f};
    glm::vec4 tint{1.0f};

    // The tint of every look in the object's subtree.
    static void SetColor(engine::GameObject* root, const glm::vec4& tint);
};
