#pragma once
// One reward of the wheel's reward strip: the picture and text of a reward kind and amount.
#include "engine/core/Object.h"
#include "engine/ui/UiClone.h"
#include "game/ui/InfiniteScrollItem.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::Turntable {

class TurntableRewardItem : public Core::InfiniteScrollItem, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "TurntableRewardItem"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;

    // Takes a Reward::RewardInfo; anything else leaves the item as it is.
    void SetData(const std::any& data) override;

    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<Core::OVText> rewardText;
};

} // namespace Com::Orvane::Scripts::Module::Turntable
