#pragma once
// A sprite or a flat colour filling its rectangle, stretched (simple) or nine-sliced.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

class Image : public Graphic
{
  public:
    enum class Type
    {
        Simple,
        Sliced
    };

    const char* TypeName() const override { return "Image"; }
    void CopyTo(Component& copy, const CloneMap& map) const override;
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    // Resource path of the sprite; empty for a flat colour.
    std::string sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    // Size of the sprite's texture in pixels (0 when unknown); fitting rules read it.
    glm::vec2 spriteSize{0.0f};
};

} // namespace engine::ui
