#pragma once
// One line of the level-up window's list: its icon, its name, and its amount in the field that
// suits it (capacities as "+n", rewards as a shortened amount).
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::LevelUp {

class LevelUpRewardAreaItemView : public Core::OVGridRender
{
  public:
    const char* TypeName() const override { return "LevelUpRewardAreaItemView"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnSetData(const Core::GridItem& data) override;

    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<Core::OVText> itemName;
    engine::Ref<Core::OVText> itemNum;
    engine::Ref<Core::OVText> itemFloorNum;
};

} // namespace Com::Orvane::Scripts::Module::LevelUp
