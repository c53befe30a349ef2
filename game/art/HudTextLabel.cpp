#include "game/art/HudTextLabel.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/HudText.h"
#include "game/core/CommonObjects.h"

#include <cmath>

void HudTextLabel::Awake()
{
    engine::GameObject& self = GetGameObject();
    auto* rect = engine::ui::RectTransform::Of(&self);
    // Placed from the bottom left of the canvas, centred on its point (the middle of the infield,
    // where no vehicle drives).
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {110.0f, 46.0f};
    if (!self.GetComponent<engine::ui::Image>())
    {
        auto* tag = self.AddComponent<engine::ui::Image>();
        tag->color = {0.05f, 0.07f, 0.12f, 0.6f};
        tag->raycastTarget = false;
    }
    if (!self.GetComponent<engine::ui::Text>())
    {
        auto* text = self.AddComponent<engine::ui::Text>();
        text->fontSize = 32;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->raycastTarget = false;
    }
}

void HudTextLabel::LateUpdate()
{
    engine::GameObject& self = GetGameObject();
    auto* label = self.GetComponent<HudText>();
    auto* text = self.GetComponent<engine::ui::Text>();
    auto* tag = self.GetComponent<engine::ui::Image>();
    auto* canvas = self.GetComponentInParent<engine::ui::Canvas>();
    if (!label || !text || !canvas)
    {
        return;
    }
    if (label->text != m_shown)
    {
        m_shown = label->text;
        text->SetText(m_shown);
    }
    // Nothing to show until the board has counted the track.
    if (tag)
    {
        tag->SetEnabled(!m_shown.empty());
    }
    glm::vec3 p = GetTransform().LocalPosition();
    // The board places it once per count; the track camera is framed anew when the window changes
    // shape, so the label follows the billboard it stands for on every frame.
    auto* roadCameraGo = Com::Orvane::Core::CommonObjects::RoadCamera();
    auto* roadCamera = roadCameraGo ? roadCameraGo->GetComponent<engine::Camera>() : nullptr;
    if (!m_billboard)
    {
        m_billboard = engine::GameObject::Find(BillboardPath);
    }
    if (auto* board = m_billboard.Get(); board && roadCamera)
    {
        // Along the infield's long axis, towards the left, clear of the pay that rises from the
        // finish line in the middle of the straight.
        glm::vec3 at = board->GetTransform().Position();
        glm::vec3 centre = roadCamera->WorldToScreenPoint(at);
        glm::vec3 alongX = roadCamera->WorldToScreenPoint(at + glm::vec3(1, 0, 0)) - centre;
        glm::vec3 alongZ = roadCamera->WorldToScreenPoint(at + glm::vec3(0, 0, 1)) - centre;
        glm::vec3 axis = std::abs(alongX.x) > std::abs(alongZ.x) ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        float towardsLeft =
            (std::abs(alongX.x) > std::abs(alongZ.x) ? alongX.x : alongZ.x) > 0 ? -1.0f : 1.0f;
        p = roadCamera->WorldToScreenPoint(at + axis * (InfieldOffset * towardsLeft));
    }
    engine::ui::RectTransform::Of(&self)->anchoredPosition = glm::vec2(p) / canvas->ScaleFactor();
}
