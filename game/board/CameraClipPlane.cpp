/*
 * Computes the four corners where a plane at a given depth cuts a camera's view, first in camera
 * space and then in world space. The screen mapping interpolates between those corners, and the
 * debug lines join them up, so both rely on the corner order. The depth is a parameter in most
 * calls; the stored distance serves the debug plane and the short overload. ECamera::GetClipPlane
 * attaches the component to a camera on demand.
 */
#include "board/CameraClipPlane.h"

#include "board/ECamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/JsonMath.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

void CameraClipPlane::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    displayStroke = fields.value("displayStroke", displayStroke);
    distance = fields.value("distance", distance);
    clipPlaneColor = engine::ReadVec4(fields, "clipPlaneColor", clipPlaneColor);
    viewColor = engine::ReadVec4(fields, "viewColor", viewColor);
}

void CameraClipPlane::Awake()
{
    if (!thisCamera)
    {
        thisCamera = GetGameObject().GetComponent<engine::Camera>();
    }
}

// Falls back to a lookup on the own object while thisCamera is empty, so the geometry also works
// before Awake has run. The result can still be null.
engine::Camera* CameraClipPlane::Cam() const
{
    return thisCamera ? thisCamera.Get() : GetGameObject().GetComponent<engine::Camera>();
}

std::array<glm::vec3, 4> CameraClipPlane::GetLocalCorners(float d) const
{
    engine::Camera* cam = Cam();
    if (!cam)
    {
        // Without a camera the result is four zero points, not an error; GetCorners passes them on
        // unchanged.
        return {};
    }
    float h = 0.0f;
    float w = 0.0f;
    if (cam->Orthographic())
    {
        // The orthographic size is half the view height, and d moves the plane without resizing
        // it. With size 5 on a 1280 x 720 screen, h is 5 and w about 8.89.
        h = cam->OrthographicSize();
        auto& world = GetGameObject().GetWorld();
        w = world.ScreenHeight() > 0
                ? h * static_cast<float>(world.ScreenWidth()) / static_cast<float>(world.ScreenHeight())
                : h;
    }
    else
    {
        // Half the height at depth d: a field of view of 90 degrees at d = 10 gives tan(45) * 10 =
        // 10.
        h = std::tan(glm::radians(cam->FieldOfView()) * 0.5f) * d;
        w = h * cam->Aspect();
    }
    return {glm::vec3(w, h, d), glm::vec3(-w, h, d), glm::vec3(-w, -h, d), glm::vec3(w, -h, d)};
}

std::array<glm::vec3, 4> CameraClipPlane::GetCorners(float d) const
{
    auto corners = GetLocalCorners(d);
    engine::Camera* cam = Cam();
    if (!cam)
    {
        return corners;
    }
    const auto& t = cam->GetGameObject().GetTransform();
    glm::quat rot = t.Rotation();
    glm::vec3 pos = t.Position();
    for (auto& c : corners)
    {
        // Rotation and position are applied but not the transform's scale, so a scaled camera
        // object does not stretch the plane.
        c = rot * c + pos;
    }
    return corners;
}

glm::vec3 CameraClipPlane::ScreenToPlanePoint(float d, const glm::vec3& position) const
{
    auto c = GetCorners(d);
    auto& world = GetGameObject().GetWorld();
    float sw = static_cast<float>(std::max(1, world.ScreenWidth()));
    float sh = static_cast<float>(std::max(1, world.ScreenHeight()));
    // Starts at the bottom left corner and adds the shares of the left and bottom edges. On a 1280
    // x 720 screen, (640, 360) adds half of both and lands in the centre. Points off the screen
    // extrapolate beyond the corners, and position.z is ignored.
    return c[2] + (c[1] - c[2]) * (position.y / sh) + (c[3] - c[2]) * (position.x / sw);
}

glm::vec3 CameraClipPlane::PlaneToScreenPoint(const glm::vec3& position) const
{
    engine::Camera* cam = Cam();
    return cam ? cam->WorldToScreenPoint(position) : glm::vec3(0.0f);
}

glm::vec3 CameraClipPlane::WorldToPlanePoint(float d, const glm::vec3& position) const
{
    // Projecting to the screen and back keeps the point's place in the picture but puts it at
    // depth d.
    return ScreenToPlanePoint(d, PlaneToScreenPoint(position));
}

void CameraClipPlane::Update()
{
    // Cleared before the early return, so switching the stroke off also drops the lines of the
    // last frame.
    m_lines.clear();
    engine::Camera* cam = Cam();
    if (!displayStroke || !cam)
    {
        return;
    }
    glm::vec3 eye = cam->GetGameObject().GetTransform().Position();
    auto nearC = GetCorners(cam->NearClipPlane());
    auto farC = GetCorners(cam->FarClipPlane());
    auto plane = GetCorners(distance);
    for (int i = 0; i < 4; ++i)
    {
        int j = (i + 1) % 4;
        m_lines.emplace_back(eye, farC[i]);
        m_lines.emplace_back(nearC[i], nearC[j]);
        m_lines.emplace_back(farC[i], farC[j]);
        m_lines.emplace_back(plane[i], plane[j]);
    }
}

CameraClipPlane* ECamera::GetClipPlane(engine::Camera* camera, float distance)
{
    if (!camera)
    {
        return nullptr;
    }
    auto* plane = camera->GetGameObject().GetComponent<CameraClipPlane>();
    if (!plane)
    {
        plane = camera->GetGameObject().AddComponent<CameraClipPlane>();
    }
    // A plane already on the camera is reused, and its previous distance is overwritten.
    plane->thisCamera = camera;
    plane->distance = distance;
    return plane;
}
