#include "engine/camera/CameraFraming.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Accepts only an array of exactly N entries; anything else returns the passed-in default. An
// entry that is not a number keeps that component's default.
template <int N>
glm::vec<N, float> ReadVec(const nlohmann::json& fields, const char* key, glm::vec<N, float> v)
{
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array() || it->size() != N)
    {
        return v;
    }
    for (int i = 0; i < N; ++i)
    {
        if ((*it)[i].is_number())
        {
            v[i] = (*it)[i].get<float>();
        }
    }
    return v;
}

} // namespace

void CameraFraming::Deserialize(const nlohmann::json& fields, const TemplateContext& context)
{
    Component::Deserialize(fields, context);
    center = ReadVec<3>(fields, "center", center);
    size = ReadVec<2>(fields, "size", size);
    screenRect = ReadVec<4>(fields, "screenRect", screenRect);
}

bool CameraFraming::Apply()
{
    const World& world = GetGameObject().GetWorld();
    return Apply(world.ScreenWidth(), world.ScreenHeight());
}

bool CameraFraming::Apply(int screenWidth, int screenHeight)
{
    auto* camera = GetGameObject().GetComponent<Camera>();
    float regionW = screenRect.z * static_cast<float>(screenWidth);
    float regionH = screenRect.w * static_cast<float>(screenHeight);
    if (!camera || regionW <= 0.0f || regionH <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
    {
        return false;
    }
    // World units per pixel: the box fits along its tighter side.
    float unit = std::max(size.x / regionW, size.y / regionH);
    Transform& t = GetTransform();
    glm::vec3 right = t.Right(), up = t.Up(), forward = t.Forward();
    float depth = glm::dot(center - t.Position(), forward);
    float halfHeight = unit * static_cast<float>(screenHeight) * 0.5f;
    if (camera->Orthographic())
    {
        // Worked out again every frame from the position the last frame left, the rounding walked
        // the camera toward the box: over weeks of play the apron's camera sank from 40 units to
        // below the tallest vehicles' roofs, where a tap's ray starts inside their boxes and misses.
        if (!m_hasOrthoDepth)
        {
            m_orthoDepth = depth;
            m_hasOrthoDepth = true;
        }
        depth = m_orthoDepth;
        camera->SetOrthographicSize(halfHeight);
    }
    else
    {
        // The box's plane is as far ahead as the field of view needs to span that half height.
        float tanHalf = std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        if (tanHalf <= 0.0f)
        {
            return false;
        }
        depth = halfHeight / tanHalf;
    }
    // The region's middle, in pixels from the screen's middle, becomes the box's centre.
    glm::vec2 offset{(screenRect.x + screenRect.z * 0.5f - 0.5f) * static_cast<float>(screenWidth),
                     (screenRect.y + screenRect.w * 0.5f - 0.5f) * static_cast<float>(screenHeight)};
    glm::vec3 position = center - forward * depth - right * (offset.x * unit) - up * (offset.y * unit);
    if (GameObject* parent = GetGameObject().Parent())
    {
        t.SetLocalPosition(parent->GetTransform().InverseTransformPoint(position));
    }
    else
    {
        t.SetLocalPosition(position);
    }
    return true;
}

} // namespace engine
