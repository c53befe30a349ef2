#pragma once
// Alpha, interactability and raycast blocking for a whole subtree; nested groups multiply their
// alphas and any group that says no wins, unless a group ignores the groups above it.
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup final : public Component, public ICloneable
{
  public:
    void CopyTo(Component& copy, const CloneMap& /*map*/) const override
    {
        auto& d = static_cast<CanvasGroup&>(copy);
        d.alpha = alpha;
        d.interactable = interactable;
        d.blocksRaycasts = blocksRaycasts;
        d.ignoreParentGroups = ignoreParentGroups;
    }
    const char* TypeName() const override { return "CanvasGroup"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* node);
    static bool IsInteractable(const GameObject* node);
    static bool BlocksRaycasts(const GameObject* node);
};

} // namespace engine::ui
