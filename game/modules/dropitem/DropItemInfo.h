#pragma once
// One coin or diamond piece: idle in its pool (hidden) -> held at its start area -> falling with
// one push -> flying home onto its counter -> idle again.
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modules/dropitem/DropItemType.h"

#include <glm/glm.hpp>

namespace Com::Orvane::Scripts::Module::DropItem {

class DropItemsTarget;

class DropItemInfo : public engine::Component
{
  public:
    const char* TypeName() const override { return "DropItemInfo"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    // Shows the piece after `delay` seconds; the caller has taken it out of the idle pool.
    void Launch(float delay);

    DropItemType itemType = DropItemType::Coins;
    engine::Ref<engine::GameObject> startArea;
    engine::Ref<DropItemsTarget> recoveryArea;
    int maxDropNum = 25;
    float dropForce = 70.0f;
    float endSize = 1.0f;
    float recoveryWaitTime = 3.0f;
    float recoveryTime = 0.1f;
    float startDropTime = 0.0f;
    glm::vec3 startScale{0.0f};

  private:
    void Show();
    void Fall();
    void FlyHome();
    void Home();
    void Physics(bool on);
    void StopTweens();

    engine::TweenPtr m_scale, m_move;
    bool m_busy = false;
};

} // namespace Com::Orvane::Scripts::Module::DropItem
