/*
 * Loads and clones the image's own fields on top of those Graphic handles; both methods call the
 * base first.
 */
#include "engine/ui/Image.h"
#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"

namespace engine::ui {

void Image::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Graphic::Deserialize(fields, context);
    sprite = fields.value("sprite", sprite);
    // Only "Sliced" changes the type; any other value keeps the current one.
    type = fields.value("imageType", std::string()) == "Sliced" ? Type::Sliced : type;
    preserveAspect = fields.value("preserveAspect", preserveAspect);
    spriteSize = JsonVec2(fields, "spriteSize", spriteSize);
}

void Image::CopyTo(Component& copy, const CloneMap& map) const
{
    Graphic::CopyTo(copy, map);
    // Unchecked cast: the caller must pass an Image.
    auto& d = static_cast<Image&>(copy);
    d.sprite = sprite;
    d.type = type;
    d.preserveAspect = preserveAspect;
    d.spriteSize = spriteSize;
}

} // namespace engine::ui
