#pragma once
#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

// A box of `size` around `center`, both in the object's local space (scaled with the object).
class BoxCollider : public Collider
{
  public:
    const char* TypeName() const override { return "BoxCollider"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    glm::vec3 Size() const { return m_size; }
    void SetSize(const glm::vec3& s);

    bool Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const override;
    WorldBox Bounds() const override;

  private:
    glm::vec3 m_size{1.0f};
    // The box as last worked out, from the world matrix of that serial, that centre and that size.
    mutable WorldBox m_bounds;
    mutable uint64_t m_boundsSerial = 0;
    mutable glm::vec3 m_boundsCenter{0.0f};
    mutable glm::vec3 m_boundsSize{0.0f};
};

} // namespace engine
