/*
 * Declares the grid row that receives a list item through OnSetData and draws it with a RankEntry.
 */
#pragma once
// One rival's row of the leaderboard.
#include "engine/ui/UiClone.h"
#include "game/modules/rank/RankEntry.h"
#include "game/ui/OVGridRender.h"

namespace Com::Orvane::Scripts::Module::Rank {

class RankViewRenderItem : public Core::OVGridRender, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "RankViewRenderItem"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;
    void OnSetData(const Core::GridItem& data) override;

    // Bound in Deserialize; a cloned row gets its references through CopyTo.
    RankEntry entry;
};

} // namespace Com::Orvane::Scripts::Module::Rank
