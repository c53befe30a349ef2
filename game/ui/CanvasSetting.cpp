/*
 * Fits the parent canvas to the screen's shape once, when the component starts.
 */
#include "game/ui/CanvasSetting.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Com::Orvane::Core {

// 0.74963397 is the single-precision value of 1024 / 1366.
float CanvasSetting::MatchFor(float width, float height)
{
    // A 1080 by 1920 screen gives about 0.375; the result is not clamped, and a height of 0 falls
    // back to 0.5.
    return height > 0 ? width / height * 0.5f / 0.74963397f : 0.5f;
}

void CanvasSetting::Start()
{
    auto& w = GetGameObject().GetWorld();
    if (auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>())
    {
        canvas->matchWidthOrHeight =
            MatchFor(static_cast<float>(w.ScreenWidth()), static_cast<float>(w.ScreenHeight()));
    }
}

} // namespace Com::Orvane::Core
