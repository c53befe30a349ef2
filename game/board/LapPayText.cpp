/*
 * Builds a short-lived label and then animates it to its own end. Show places the object and hands
 * its starting point to the component; from there Update alone moves it, fades it and destroys it,
 * so a caller has nothing to clean up.
 */
#include "game/board/LapPayText.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CommonObjects.h"

#include <algorithm>

using Com::Orvane::Core::CommonObjects;

engine::GameObject* LapPayText::Show(const std::string& text, const glm::vec3& worldPoint)
{
    engine::GameObject* cameraGo = CommonObjects::RoadCamera();
    engine::GameObject* layer = CommonObjects::UIBackgrounds();
    auto* camera = cameraGo ? cameraGo->GetComponent<engine::Camera>() : nullptr;
    auto* canvas = layer ? layer->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    if (!camera || !canvas)
    {
        return nullptr;
    }
    glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
    auto* go = engine::GameObject::Create("LapPay", layer);
    auto* rect = engine::ui::RectTransform::Of(go);
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {260.0f, 48.0f};
    auto* label = go->AddComponent<engine::ui::Text>();
    label->fontSize = 34;
    label->color = {1.0f, 0.86f, 0.25f, 1.0f};
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->SetText(text);
    auto* rise = go->AddComponent<LapPayText>();
    // Dividing by the scale factor turns screen pixels into canvas units: x 540 at scale 1.5 gives
    // 360. The depth in screen.z is dropped.
    rise->start = glm::vec2(screen) / canvas->ScaleFactor();
    rect->anchoredPosition = rise->start;
    return go;
}

void LapPayText::Update()
{
    age += GetGameObject().GetWorld().GetTime().deltaTime;
    float t = std::clamp(age / Seconds, 0.0f, 1.0f);
    // Quick out of the line, slowing as it goes; fully there for the first half, then fading.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // Measured from the stored start, not from the last position, so frame lengths cannot add up
    // to drift: at t 0.5, eased is 0.75 and the label is 52.5 units up.
    engine::ui::RectTransform::Of(&GetGameObject())->anchoredPosition = start + glm::vec2(0.0f, Rise * eased);
    if (auto* label = GetGameObject().GetComponent<engine::ui::Text>())
    {
        // Both branches give 1 at t 0.5, so the fade starts without a jump; at t 0.75 alpha is
        // 0.5.
        label->color.a = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    }
    if (t >= 1.0f)
    {
        engine::GameObject::Destroy(&GetGameObject());
    }
}
