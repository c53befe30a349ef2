#pragma once
// A view's background element, shown as a copy under the background node of the view's layer so
// that it is drawn behind the view's 3D models.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/ui/LayerEnum.h"

#include <string>

namespace Com::Orvane::Core {

class UIBackground : public engine::Component
{
  public:
    const char* TypeName() const override { return "UIBackground"; }
    bool WantsUpdate() const override { return false; }

    const std::string& BackgroundSprite();
    void Reset(LayerEnum layer);
    void Close();
    void SetActive(bool flag);
    engine::GameObject* Copy() const { return inBackgrounds.Get(); }

    std::string backgroundSprite;
    engine::Ref<engine::GameObject> inBackgrounds;

  private:
    bool m_spriteTaken = false;
};

} // namespace Com::Orvane::Core
