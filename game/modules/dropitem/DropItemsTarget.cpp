#include "game/modules/dropitem/DropItemsTarget.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerWiring.h"
#include "game/core/CommonObjects.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::DropItem {

void DropItemsTarget::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    targetItem = static_cast<TargetItem>(fields.value("targetItem", static_cast<int>(targetItem)));
}

glm::vec3 DropItemsTarget::Target()
{
    auto& world = GetGameObject().GetWorld();
    glm::ivec2 screen{world.ScreenWidth(), world.ScreenHeight()};
    if (m_known && screen == m_screen)
    {
        return m_target;
    }
    using Core::CommonObjects;
    engine::GameObject* text = targetItem == TargetItem::DiamondsText ? CommonObjects::DiamondsTextArea()
                                                                      : CommonObjects::CoinsTextArea();
    engine::GameObject* camNode = CommonObjects::RoadCamera();
    auto* cam = camNode ? camNode->GetComponent<engine::Camera>() : nullptr;
    if (!text || !cam)
    {
        // Nothing to aim at yet: the piece goes home where it is, and the next piece asks again.
        return GetGameObject().GetTransform().Position();
    }
    glm::vec2 at = engine::ui::PointerWiring::FromUi(world, engine::ui::EventSystem::ScreenCenter(text));
    // A little beyond the near plane, so the piece is still drawn when it arrives.
    m_target = cam->ScreenToWorldPoint({at.x, at.y, cam->NearClipPlane() + 1.0f});
    m_screen = screen;
    m_known = true;
    GetGameObject().GetTransform().SetPosition(m_target);
    return m_target;
}

} // namespace Com::Orvane::Scripts::Module::DropItem
