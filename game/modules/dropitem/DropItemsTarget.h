#pragma once
// Where pieces of one type fly home: the main page's gold or diamond text, seen through the track
// camera and put on that camera's clipping plane, so a piece lands on the counter it feeds.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Com::Orvane::Scripts::Module::DropItem {

enum class TargetItem : int
{
    CoinsText = 0,
    DiamondsText = 1
};

class DropItemsTarget : public engine::Component
{
  public:
    const char* TypeName() const override { return "DropItemsTarget"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    // The arrival point, worked out on first use (again only after the window changed size); the
    // target object is moved there.
    glm::vec3 Target();

    TargetItem targetItem = TargetItem::CoinsText;

  private:
    glm::vec3 m_target{0.0f};
    glm::ivec2 m_screen{0};
    bool m_known = false;
};

} // namespace Com::Orvane::Scripts::Module::DropItem
