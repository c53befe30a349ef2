#pragma once
// Shows a piece of our art on its object, named in a template: { "type": "ArtModel", "art": "Hero/7" }.
// An apron pad also gets its two door leaves as the children "Object023" (left) and "Object038"
// (right), which the slot slides open and shut. The piece takes the tint the board sets on the
// model's looks (a vehicle greyed while it races), from its own object or a sibling's, and a vehicle
// racing on the track is drawn larger, to read at the track camera's scale.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/board/ModelLook.h"

#include <string>

class ArtModel : public engine::Component
{
  public:
    static constexpr const char* LeftLeafName = "Object023";
    static constexpr const char* RightLeafName = "Object038";
    // How much larger a vehicle is drawn while it races on the track.
    static constexpr float RacingScale = 3.5f;

    const char* TypeName() const override { return "ArtModel"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Awake() override;
    void LateUpdate() override;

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
    bool m_baseScaleTaken = false;
    glm::vec3 m_baseScale{1.0f};
};
