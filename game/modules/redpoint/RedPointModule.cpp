#include "game/modules/redpoint/RedPointModule.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/modules/redpoint/RedPointView.h"

#include <optional>
#include <string>

using namespace Com::Orvane::Scripts::Module::RedPoint;

void RegisterRedPointModule()
{
    engine::ComponentRegistry::Register<RedPointView>("RedPointView");
    // The badge's plate: a white rounded square that the template tints red and nine-slices into a pill.
    engine::render::SpriteLibrary::Register("Images/RedPoint/", [](const std::string& path) {
        std::optional<engine::render::Image> out;
        if (path == "Images/RedPoint/red_point")
        {
            out.emplace(40, 40);
            out->FillRoundedRect({0, 0}, {40, 40}, 16.0f, glm::vec4(1.0f));
        }
        return out;
    });
}
