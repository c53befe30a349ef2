#pragma once
// A red point: the wobbling badge with a short text ("New!", "Free!") on a button. It decorates its
// parent node and goes by that node's name, so a button named "TaskButton" carries the red point
// "TaskButton". Put one on a button with the reusable template:
//
//     RedPoint::RedPointView::Attach(taskButtonNode);   // Prefab/Common/RedPoint under the button
//
// or copy that template's node into a view template as a child of the button. Keep the template's
// root active: the badge registers when it first wakes up and then hides its "dot" node itself.
// Template fields: "dot" (the node shown and hidden, default the badge's own node) and "descText"
// (the text child, an OVText or a Text).
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Com::Orvane::Scripts::Module::RedPoint {

class RedPointView : public engine::Component
{
  public:
    static constexpr const char* TemplatePath = "Prefab/Common/RedPoint";

    const char* TypeName() const override { return "RedPointView"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A new badge from the template under button; nullptr when the template cannot be loaded.
    static RedPointView* Attach(engine::GameObject* button);

    void SetShown(bool shown);
    bool IsShown() const;
    void SetDesc(const std::string& desc);
    std::string Desc() const;
    // The name it is registered under (its parent's), empty before it woke up.
    const std::string& RedPointName() const { return m_name; }

    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::ui::Text> descText;
    float startRotateZ = -20.0f;

  private:
    engine::GameObject* Dot() const;
    void StartWobble();
    void StopWobble();

    engine::Ref<engine::GameObject> m_dot;
    std::string m_name;
    engine::TweenPtr m_rotateTween;
    engine::TweenPtr m_scaleTween;
};

} // namespace Com::Orvane::Scripts::Module::RedPoint
