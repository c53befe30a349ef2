/*
 * Turns screen positions into movement on a horizontal plane. BeginDrag fixes the plane's height
 * and the grab offset, ContinueDrag reuses both for each move, and EndDrag closes the drag.
 * Gestures drives these calls and checks IsDragging before the later ones.
 */
#include "engine/input/DragHandle.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

void DragHandle::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    m_axes.x = fields.value("axisX", m_axes.x);
    m_axes.y = fields.value("axisY", m_axes.y);
    m_axes.z = fields.value("axisZ", m_axes.z);
}

void DragHandle::OnEnable()
{
    GetGameObject().GetWorld().Get<Gestures>().AddHandle(this);
}

void DragHandle::OnDisable()
{
    // Gestures may still list this handle among its active drags; the cleared flag makes it skip
    // the handle.
    m_dragging = false;
    GetGameObject().GetWorld().Get<Gestures>().RemoveHandle(this);
}

void DragHandle::SetCamera(Camera* camera)
{
    m_camera = camera;
}

bool DragHandle::PlanePoint(glm::vec2 screen, glm::vec3& out) const
{
    Camera* cam = m_camera ? m_camera.Get() : Camera::Main();
    if (!cam)
    {
        return false;
    }
    Ray ray = cam->ScreenPointToRay(screen);
    // A ray parallel to the ground never meets it.
    if (std::abs(ray.direction.y) < 1e-6f)
    {
        return false;
    }
    // For a ray from height 10 with direction y of -0.5 and a plane at 0, t is 20. A negative t
    // means the plane lies behind the ray's origin.
    float t = (m_planeY - ray.origin.y) / ray.direction.y;
    if (t < 0.0f)
    {
        return false;
    }
    out = ray.GetPoint(t);
    return true;
}

void DragHandle::BeginDrag(const Gesture& g)
{
    glm::vec3 pos = GetTransform().Position();
    // Must be set before PlanePoint, which reads it.
    m_planeY = pos.y;
    glm::vec3 hit;
    if (!PlanePoint(g.position, hit))
    {
        return;
    }
    m_offset = pos - hit;
    m_dragging = true;
    onDragStart(g);
}

void DragHandle::ContinueDrag(const Gesture& g)
{
    glm::vec3 hit;
    if (PlanePoint(g.position, hit))
    {
        glm::vec3 pos = GetTransform().Position();
        glm::vec3 target = hit + m_offset;
        GetTransform().SetPosition(
            {m_axes.x ? target.x : pos.x, m_axes.y ? target.y : pos.y, m_axes.z ? target.z : pos.z});
    }
    // Listeners are told even when the ray misses the plane and the object stays put.
    onDrag(g);
}

void DragHandle::EndDrag(const Gesture& g)
{
    m_dragging = false;
    onDragEnd(g);
}

} // namespace engine
