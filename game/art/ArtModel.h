#pragma once
// Shows a piece of our art on its object, named in a template: { "type": "ArtModel", "art": "Hero/7" }.
// An apron pad also gets its two door leaves as the children "Object023" (left) and "Object038"
// (right), which the slot slides open and shut. The piece takes the tint the board sets on the
// model's looks (a vehicle washed out while it races), from its own object or a sibling's. A vehicle
// piece is fitted by its footprint: parked, every level fills the same box of its slot, centred;
// racing on the track, every level is drawn the same length, long enough to read at the track
// camera's scale. A parked vehicle also shows its level on a plate in its slot's corner.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/board/ModelLook.h"

#include <string>

namespace engine::render {
class MeshRenderer;
}

class ArtModel : public engine::Component
{
  public:
    static constexpr const char* LeftLeafName = "Object023";
    static constexpr const char* RightLeafName = "Object038";
    // The box a parked vehicle fits in, in the slot's units (the slot is 2.6 by 3).
    static constexpr float ParkedWidth = 1.9f;
    static constexpr float ParkedLength = 2.3f;
    // How long a racing vehicle is drawn, in world units (about 29 px on a 450 px wide window).
    static constexpr float RacingLength = 24.0f;
    // The tarmac's width on the lap, in world units: room for the vehicles drawn at racing length.
    static constexpr float TrackWidth = 14.0f;
    // The sibling that carries a parked vehicle's level number plate.
    static constexpr const char* BadgeName = "LevelBadge";

    const char* TypeName() const override { return "ArtModel"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void LateUpdate() override;
    unsigned UpdatePhases() const override;

    const std::string& Art() const { return m_art; }
    // Changes the piece shown (builds it at once when the object is awake).
    void SetArt(std::string art);

    engine::render::Material material;

  private:
    void Show();

    std::string m_art;
    bool m_awake = false;
    bool m_lookSearched = false;
    engine::Ref<ModelLook> m_look;
    void FitVehicle(engine::render::MeshRenderer* renderer);
    void ShowBadge(bool shown);
    std::string m_badgeArt;
    engine::Ref<engine::GameObject> m_badge;
    engine::Ref<engine::GameObject> m_body;
    bool m_bodySearched = false;
};
