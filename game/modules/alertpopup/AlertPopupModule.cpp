/*
 * Registers the alert view and a sprite source that draws the panel's plate in code instead of
 * loading an image.
 */
#include "game/modules/alertpopup/AlertPopupModule.h"

#include "engine/render/SpriteLibrary.h"
#include "game/modules/alertpopup/AlertView.h"
#include "game/ui/ViewType.h"

#include <optional>
#include <string>

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::AlertPopup;

void RegisterAlertPopupModule()
{
    RegisterView<AlertView>();
    // The panel's plate: a white rounded square that the template tints and nine-slices.
    engine::render::SpriteLibrary::Register("Images/AlertPopup/", [](const std::string& path) {
        std::optional<engine::render::Image> out;
        // Other paths under the prefix get an empty result.
        if (path == "Images/AlertPopup/alert_bg")
        {
            // Corners of 22 take 44 of the 64 pixels, leaving a straight band of 20 to stretch.
            out.emplace(64, 64);
            out->FillRoundedRect({0, 0}, {64, 64}, 22.0f, glm::vec4(1.0f));
        }
        return out;
    });
}
