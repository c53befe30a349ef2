#pragma once
// The player's own entry, pinned below the leaderboard.
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"
#include "game/modules/rank/RankEntry.h"

namespace Com::Orvane::Scripts::Module::Rank {

class MyRankView : public engine::Component, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "MyRankView"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;

    // The nickname as the player chose it, unchecked.
    void Show(const RankInfo& info);

    RankEntry entry;
};

} // namespace Com::Orvane::Scripts::Module::Rank
