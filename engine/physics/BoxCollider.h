#pragma once
#include "engine/physics/Collider.h"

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
};

} // namespace engine
