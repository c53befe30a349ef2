#pragma once
// One reward of a mail's attachment in the mail popup: its picture and its text.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Email {

class EmailRewardRenderItem : public Core::OVGridRender
{
  public:
    static constexpr int IconWidth = 96;

    const char* TypeName() const override { return "EmailRewardRenderItem"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnSetData(const Core::GridItem& data) override;

    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<Core::OVText> rewardText;
};

} // namespace Com::Orvane::Scripts::Module::Email
