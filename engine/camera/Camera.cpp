/*
 * Converts between screen pixels and world space for a scene camera, and reads its settings from
 * JSON. ScreenToLocal holds the shared projection maths; ScreenPointToRay and ScreenToWorldPoint
 * add the object's rotation and position to its result, and WorldToScreenPoint does the reverse.
 * Enabling and disabling keep the world's Cameras list up to date, which Main searches.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Cameras.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

// Each absent key leaves the current value in place, so a template needs to name only what it
// changes.
void Camera::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_orthographic = fields.value("orthographic", m_orthographic);
    m_fieldOfView = fields.value("fieldOfView", m_fieldOfView);
    m_orthographicSize = fields.value("orthographicSize", m_orthographicSize);
    m_near = fields.value("nearClipPlane", m_near);
    m_far = fields.value("farClipPlane", m_far);
    m_depth = fields.value("depth", m_depth);
    if (auto it = fields.find("cullingMask"); it != fields.end())
    {
        if (it->is_number_unsigned() || it->is_number_integer())
        {
            // A mask of -1 converts to all bits set, which selects every layer.
            m_cullingMask = static_cast<unsigned>(it->get<long long>());
        }
        else if (it->is_array())
        {
            // Layer names, as a template writes them.
            m_cullingMask = 0;
            for (const auto& name : *it)
            {
                if (name.is_string())
                {
                    m_cullingMask |= Layers::Mask(Layers::NameToLayer(name.get<std::string>()));
                }
            }
        }
    }
}

void Camera::OnEnable()
{
    GetGameObject().GetWorld().Get<Cameras>().Add(this);
}
void Camera::OnDisable()
{
    GetGameObject().GetWorld().Get<Cameras>().Remove(this);
}

int Camera::PixelWidth() const
{
    return GetGameObject().GetWorld().ScreenWidth();
}
int Camera::PixelHeight() const
{
    return GetGameObject().GetWorld().ScreenHeight();
}

float Camera::Aspect() const
{
    // Zero or less means no override, which is the state ResetAspect restores.
    if (m_aspect > 0.0f)
    {
        return m_aspect;
    }
    int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Maps pixels to -1..1 across the screen, then scales by half the view's size at depth z. With an
// 800x600 screen, orthographic size 5 and no aspect override, pixel (600, 300) gives nx 0.5 and ny
// 0, so x is 0.5 * 5 * 1.333 = 3.33. In perspective the half height grows with z; in orthographic
// mode it stays fixed.
glm::vec3 Camera::ScreenToLocal(const glm::vec2& screen, float z) const
{
    float w = static_cast<float>(std::max(1, PixelWidth()));
    float h = static_cast<float>(std::max(1, PixelHeight()));
    float nx = screen.x / w * 2.0f - 1.0f;
    float ny = screen.y / h * 2.0f - 1.0f;
    float halfH = m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) * 0.5f) * z;
    return {nx * halfH * Aspect(), ny * halfH, z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    const Transform& t = GetGameObject().GetTransform();
    glm::quat rot = t.Rotation();
    glm::vec3 pos = t.Position();
    Ray ray;
    if (m_orthographic)
    {
        ray.origin = pos + rot * ScreenToLocal(screen, m_near);
        // Orthographic rays are parallel, so only the origin depends on the pixel.
        ray.direction = glm::normalize(rot * glm::vec3(0, 0, 1));
    }
    else
    {
        glm::vec3 nearPoint = ScreenToLocal(screen, m_near);
        ray.origin = pos + rot * nearPoint;
        // Perspective rays pass through the camera's position, so the offset to the near-plane
        // point is also the direction. This needs a near distance above zero, since a zero vector
        // cannot be normalized.
        ray.direction = glm::normalize(rot * nearPoint);
    }
    return ray;
}

// A point behind the camera comes back with a negative z. In perspective its x and y are then
// mirrored about the screen centre, because halfH is negative too, so callers should check z
// first.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const Transform& t = GetGameObject().GetTransform();
    glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    float w = static_cast<float>(PixelWidth());
    float h = static_cast<float>(PixelHeight());
    float halfH =
        m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) * 0.5f) * local.z;
    if (std::abs(halfH) < 1e-12f)
    {
        // On the camera plane of a perspective camera: the centre is the only sensible answer.
        return {w * 0.5f, h * 0.5f, local.z};
    }
    float nx = local.x / (halfH * Aspect());
    float ny = local.y / halfH;
    return {(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    const Transform& t = GetGameObject().GetTransform();
    return t.Position() + t.Rotation() * ScreenToLocal(glm::vec2(screen), screen.z);
}

Camera* Camera::Main()
{
    // Both lookups may find nothing, so callers must expect nullptr when there is no current world
    // or it has no Cameras.
    World* w = World::CurrentOrNull();
    if (!w)
    {
        return nullptr;
    }
    auto* cams = w->Find<Cameras>();
    return cams ? cams->Main() : nullptr;
}

} // namespace engine
