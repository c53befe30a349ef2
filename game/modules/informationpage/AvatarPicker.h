#pragma once
// The profile's avatar choice: tapping the player's picture opens a panel of every drawn avatar, the
// chosen one framed; tapping one keeps it in the save and closes the panel.
//
// Template fields (paths from the picker's node): "openButton" (the picture's button), "panel",
// "choices" (one button per avatar, in avatar order, each with a child "Selected" frame), "covers"
// (paths from the picker's parent: what the open panel lies over, hidden while it is open so that
// nothing under it takes a tap or shows through).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Com::Orvane::Core {
class OVButton;
}

namespace Com::Orvane::Scripts::Module::InformationPage {

class AvatarPicker : public engine::Component
{
  public:
    const char* TypeName() const override { return "AvatarPicker"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Start() override;
    void OnDisable() override;

    void Open();
    void Close();
    void Choose(int avatar);

    engine::Ref<Core::OVButton> openButton;
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<Core::OVButton>> choices;
    std::vector<engine::Ref<engine::GameObject>> covers;

  private:
    void ShowChosen();
    void SetOpen(bool open);
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
