#pragma once
// The recycle bin beside the apron: while shown it follows the finger and tells the drop rule
// whether a released vehicle is over its sell area (BoardModel::isEnter).
#include "engine/input/Gesture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class DeleteCarItem : public engine::Component
{
  public:
    const char* TypeName() const override { return "DeleteCarItem"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckDistance(const engine::Gesture& g);
    void TouchUp(const engine::Gesture& g);

    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> active;
    float tipSpeed = 0.5f;
    // Screen position of the bin, pixels from the bottom left.
    glm::vec2 center{0.0f};
    float tipDistance = 0.0f;
    float delDistance = 0.0f;
    engine::Ref<engine::GameObject> effect;

  private:
    void PlayTip();
    void StopTip();
    bool m_shownOnce = false;
    bool m_tipPlaying = false;
    engine::TweenPtr tipAnim;
};
