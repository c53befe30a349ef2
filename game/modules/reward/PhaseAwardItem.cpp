/*
 * Binds the reward's picture and amount text from template fields, and points a cloned item at the
 * clone's own nodes through the clone map.
 */
#include "game/modules/reward/PhaseAwardItem.h"
#include "game/ui/TemplateParts.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Reward {

void PhaseAwardItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    // A key that yields no node leaves its Ref unset.
    auto child = [&](const char* key) { return Core::TemplatePart(GetGameObject(), fields, key); };
    if (auto* n = child("m_image"))
    {
        m_image = n->GetComponent<engine::ui::Image>();
    }
    if (auto* n = child("m_Num"))
    {
        m_Num = n->GetComponent<Core::OVText>();
    }
}

void PhaseAwardItem::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    // The cast holds only when copy is a PhaseAwardItem. Copying the Refs unmapped would tie the
    // clone to this item's children.
    auto& d = static_cast<PhaseAwardItem&>(copy);
    d.m_image = map.MapComponent(m_image.Get());
    d.m_Num = map.MapComponent(m_Num.Get());
}

} // namespace Com::Orvane::Scripts::Module::Reward
