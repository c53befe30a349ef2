#pragma once
// The no-network warning on screen: a panel over every window (the Tip layer) that shows while the
// link rule says the game server has been out of reach for more than a minute, and hides when it
// answers again. Its button quits the game (progress is kept in the save). Built only when a game
// server is set; a game played offline never shows it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
}

namespace Com::Orvane::Scripts::Module::Network {

class NetworkPanelView : public engine::Component
{
  public:
    static constexpr const char* TemplatePath = "Prefab/View/Network/NetworkPanel";

    const char* TypeName() const override { return "NetworkPanelView"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Start() override;
    void Update() override;

    // Places the panel on the Tip layer when a game server is set (once per world).
    static void Install();
    bool IsShown() const;

    engine::Ref<engine::GameObject> m_NotReachableRoot;
    engine::Ref<Core::OVButton> m_SureBtn;
};

} // namespace Com::Orvane::Scripts::Module::Network
