/*
 * Hands one factor to the particle systems at and below the object, on awake and on each SetScale;
 * a system added later keeps its own multiplier until the next such push.
 */
#include "engine/effects/ParticleScaler.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleScaler::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_scale = fields.value("scale", m_scale);
}

void ParticleScaler::SetScale(float scale)
{
    m_scale = scale;
    Apply();
}

void ParticleScaler::Apply()
{
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    {
        ps->SetScaleMultiplier(m_scale);
    }
}

} // namespace engine
