#pragma once
// One diamond pack of the diamond window: its picture, diamonds, bonus, price and the hot mark.
// A press says the desktop takes no payment; nothing is granted.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

#include <string>

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::Currency {

class DiamondRenderItem : public Core::OVGridRender
{
  public:
    static constexpr const char* FullName = "DiamondRenderItem";
    const char* TypeName() const override { return FullName; }
    void OnCreate() override;
    void OnSetData(const Core::GridItem& data) override;
    void OnClick(const Core::GridItem& data) override;

    // A table price as shown: 0.99, 139.99.
    static std::string PriceText(float price);

    engine::Ref<engine::GameObject> m_Sold;
    engine::Ref<engine::ui::Image> Diamond;
    engine::Ref<Core::OVText> m_GiveText, m_SpendText, m_PriceText;
};

} // namespace Com::Orvane::Scripts::Module::Currency
