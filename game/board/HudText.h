#pragma once
// The track counter label that floats over the billboard: its text ("3/5").
#include "engine/scene/Component.h"

#include <string>

class HudText : public engine::Component
{
  public:
    const char* TypeName() const override { return "HudText"; }
    bool WantsUpdate() const override { return false; }
    std::string text;
};
