#pragma once
// Shows the player's chosen avatar on its node's image and follows a new choice while it is enabled
// (the main page's portrait, the profile's picture).
#include "engine/scene/Component.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

class PlayerAvatarImage : public engine::Component
{
  public:
    const char* TypeName() const override { return "PlayerAvatarImage"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnAvatar(int avatar);
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
