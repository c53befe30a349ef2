/*
 * Registers the handle with its world's Gestures system on enable and takes it out on disable,
 * passing the component's own address both times.
 */
#include "engine/input/TapHandle.h"

#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace engine {

void TapHandle::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    // A missing key keeps the current value.
    m_multiTouch = fields.value("multiTouch", m_multiTouch);
}

void TapHandle::OnEnable()
{
    GetGameObject().GetWorld().Get<Gestures>().AddHandle(this);
}
void TapHandle::OnDisable()
{
    GetGameObject().GetWorld().Get<Gestures>().RemoveHandle(this);
}

} // namespace engine
