#pragma once
// The recent path of an object in world space, for a trail drawn behind it: points newer than
// `time` seconds, one each time the object has moved `minDistance`.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <deque>

namespace engine {

class Trail : public Component
{
  public:
    struct Point
    {
        glm::vec3 position;
        double time;
    };

    const char* TypeName() const override { return "Trail"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;
    void LateUpdate() override;
    unsigned UpdatePhases() const override { return kLateUpdatePhase; }
    void OnDisable() override { Clear(); }

    void Clear() { m_points.clear(); }
    const std::deque<Point>& Points() const { return m_points; }
    float Time() const { return m_time; }

  private:
    std::deque<Point> m_points;
    float m_time = 0.5f;
    float m_minDistance = 0.1f;
};

} // namespace engine
