#pragma once
// Keeps its object (its whole tree) when a new scene is loaded.
#include "engine/scene/Component.h"

namespace Com::Orvane::Core {

class DontDestroyOnLoad : public engine::Component
{
  public:
    const char* TypeName() const override { return "DontDestoryOnLoad"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};

} // namespace Com::Orvane::Core
