#pragma once
// Runs the rain of coin and diamond pieces and the full-screen overlay. One per run: found in the
// scene or made from its template at the scene root, kept across scene loads. At start it sets the
// scene's gravity, fills one pool of pieces per type from the piece templates and binds the
// definition's drop and overlay actions.
#include "engine/scene/Component.h"
#include "game/modules/dropitem/DropItemType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Scripts::Module::DropItem {

class DropItemsTarget;

class DropItemsController : public engine::Component
{
  public:
    static constexpr const char* TemplatePath = "Prefab/Zorv_Modle/Models/DropItems/Prefab/DropItemsBody";
    static constexpr const char* FullScreenEffect = "Effects/Prefabs/Effect-5bei_29";

    const char* TypeName() const override { return "DropItemsController"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Start() override;

    // The run's controller, or nullptr.
    static DropItemsController* Find();
    // The run's controller, made from its template when the scene has none.
    static DropItemsController* Ensure();

    // Creates the overlay once, under the main page.
    void InitFullScreenDrop();
    void Drop(DropItemType itemType, int num);
    void ExecuteFullScreenDrop();
    // Builds the pools and binds the definition; Start does it, and a drop before Start asks for it.
    void InitPools();

    engine::Ref<engine::GameObject> saveArea;
    engine::Ref<engine::GameObject> startArea;
    std::map<DropItemType, engine::Ref<DropItemsTarget>> targets;
    // Piece template paths by type.
    std::map<DropItemType, std::string> pieceTemplates;
    float gravity = 98.1f;
    // Height of the board the pieces land on, when the template gives one.
    std::optional<float> groundY;
    float dropDisTime = 0.05f;
    engine::Ref<engine::GameObject> fullScreenDrop;
    int fullScreenDropTime = 60;
    bool fullScreenDropping = false;
    int64_t endFunnDropTime = 0;
    int64_t OneSecond = 10000000;

  private:
    void CheckFullScreenDrop();

    bool m_pooled = false;
    int m_check = 0;
};

} // namespace Com::Orvane::Scripts::Module::DropItem
