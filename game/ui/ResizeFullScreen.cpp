/*
 * Sizes an element from the main window's size and the ratio of its image's sprite. Each enabling
 * runs Fit, which records the sprite size the first time, asks SizeFor for the result and sets it
 * on both axes.
 */
#include "game/ui/ResizeFullScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void ResizeFullScreen::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    fitMode = static_cast<FitType>(fields.value("fitMode", static_cast<int>(fitMode)));
}

glm::vec2 ResizeFullScreen::SizeFor(FitType mode, glm::vec2 w, glm::vec2 tex)
{
    // A texture without a size cannot set a ratio: the window's own size stands.
    if (tex.x <= 0 || tex.y <= 0 || mode == FitType::FullScreen)
    {
        return w;
    }
    // For a 720 x 1280 window and a 360 x 480 texture, FitWidth gives 720 x 960 and FitHeight 960
    // x 1280; the second overflows the width.
    return mode == FitType::FitWidth ? glm::vec2(w.x, w.x * tex.y / tex.x)
                                     : glm::vec2(w.y * tex.x / tex.y, w.y);
}

void ResizeFullScreen::Fit()
{
    // The sprite size is read once; later fits use the recorded values even if the image changes.
    if (!m_taken)
    {
        m_taken = true;
        image = GetGameObject().GetComponent<engine::ui::Image>();
        if (auto* img = image.Get())
        {
            defaultWidth = img->spriteSize.x;
            defaultHeight = img->spriteSize.y;
        }
    }
    engine::GameObject* main = engine::GameObject::Find("MainWindow");
    auto* mainRect = main ? main->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without a main window the element keeps its present size.
    if (!mainRect)
    {
        return;
    }
    glm::vec2 size = SizeFor(fitMode, mainRect->Size(), {defaultWidth, defaultHeight});
    auto* rt = engine::ui::RectTransform::Of(&GetGameObject());
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

} // namespace Com::Orvane::Core
