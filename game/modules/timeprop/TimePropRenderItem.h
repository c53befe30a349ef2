#pragma once
// One time prop: how long a lump of income it is, its coins as worked out when shown, its bonus
// badge, its diamond price and the buy button.
#include "engine/core/Object.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/OVGridRender.h"

#include <string>

class CfgTimePrice;

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::TimeProp {

class TimePropRenderItem : public Core::OVGridRender
{
  public:
    static constexpr const char* FullName = "TimePropRenderItem";
    static constexpr const char* IconFolder = "Images/Common_Icon/";
    const char* TypeName() const override { return FullName; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnCreate() override;
    void OnSetData(const Core::GridItem& data) override;

    void OnBuyClick();
    // "N Hours Income" or "N Days Income", in the player's language.
    static std::string DescribeText(const CfgTimePrice& row);

    engine::Ref<Core::OVText> m_TimeDescribeText, m_GoldNumText, m_TimePropTitleText, m_DiamondNumText;
    engine::Ref<engine::ui::Image> m_TimeIconImage;
    engine::Ref<Core::OVButton> m_BuyButton;
    const CfgTimePrice* timeInfo = nullptr;
    // The coins this row pays, worked out once when it was shown.
    Core::Utils::AlphasInt amount;
};

} // namespace Com::Orvane::Scripts::Module::TimeProp
