#pragma once
// One buff of the buff shop: its name, the factor before and after, the vehicles it costs against
// those parked, and the buy button, lit while the apron can pay.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

#include <string>

class CfgGainBuffmain;

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Gain {

class GainViewRenderItem : public Core::OVGridRender
{
  public:
    static constexpr const char* FullName = "GainViewRenderItem";
    static constexpr const char* Highlight = "Effects/Prefabs/UI_texiao";
    const char* TypeName() const override { return FullName; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnCreate() override;
    void OnSetData(const Core::GridItem& data) override;
    void OnDisable() override;

    void OnBuyClick();

    // The row's value text: the previous level's value and this level's, in percent.
    static std::string ValueText(const CfgGainBuffmain& row);
    // 100 x a table fraction in its shortest form: 0.35 reads "35", 0.025 "2.5".
    static std::string Percent(float fraction);

    engine::Ref<engine::ui::Image> itemImage, CostPlaneImage;
    engine::Ref<Core::OVText> BuffDescribeText, CostTextStar, CostTextEnd, BuffNumText;
    engine::Ref<Core::OVButton> buyButton;
    engine::Ref<engine::GameObject> texiao;
    const CfgGainBuffmain* buffInfo = nullptr;

  private:
    void SetHighlight(bool on);
};

} // namespace Com::Orvane::Scripts::Module::Gain
