#pragma once
// Base of the physics shapes. An enabled collider on an active object takes part in ray casts (on
// its object's layer) and in trigger contacts; a trigger reports what enters it instead of blocking.
#include "engine/camera/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// An oriented box in world space: centre, three unit axes, half extents along them.
struct WorldBox
{
    glm::vec3 center{0.0f};
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.0f};

    glm::vec3 AabbMin() const;
    glm::vec3 AabbMax() const;
    bool Overlaps(const WorldBox& other) const;
};

class Collider : public Component
{
  public:
    const char* TypeName() const override { return "Collider"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);
    glm::vec3 Center() const { return m_center; }
    void SetCenter(const glm::vec3& c);
    // A ray hits only where it meets a triangle the object draws ("pictureOnly"): a rough box keeps
    // the cheap test, the picture decides, and a tap beside it goes on to what lies below.
    bool IsPictureOnly() const { return m_pictureOnly; }
    void SetPictureOnly(bool pictureOnly) { m_pictureOnly = pictureOnly; }
    // The collider's own test, narrowed to the picture when it is picture-only.
    bool RaycastShown(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const;

    // Distance along the ray to the first surface point, when it is hit within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const = 0;
    virtual WorldBox Bounds() const = 0;

    // A serial that is never reused, so trigger contacts survive pointer reuse.
    uint64_t Serial() const { return m_serial; }

  private:
    glm::vec3 m_center{0.0f};
    bool m_isTrigger = false;
    bool m_pictureOnly = false;
    uint64_t m_serial = 0;
};

} // namespace engine
