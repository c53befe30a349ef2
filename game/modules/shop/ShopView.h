#pragma once
// The shop window on Menu: two tabs over one grid (the vehicles, the equipment) and, while the
// day's free purchase waits, a button that takes it.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
class OVText;
class OVToggle;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Shop {

class ShopView : public Core::ViewOf<ShopView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Shop.ShopView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;

    // 1: the vehicle tab; anything else the equipment tab.
    void ShowPage(int location);
    // 1 while the vehicles are listed, 2 while the equipment is.
    int Page() const { return m_page; }
    // Opened with this in its view data ("2"), the shop shows its equipment tab first.
    static constexpr const char* PageKey = "page";
    // The vehicle the main page's buy button offers: the vehicle tab opens at its row.
    static int BestBuyLevel();

    engine::Ref<Core::OVToggle> m_ToggleShopHero, m_ToggleShopEquip;
    engine::Ref<Core::OVGridLayout> m_GridLayout;
    engine::Ref<Core::OVButton> m_CloseButton, m_FreeButton;
    engine::Ref<Core::OVText> m_FreeText;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnCloseClick();
    void OnFreeClick();
    void ShowFreeBuy();

    int m_page = 1;
};

} // namespace Com::Orvane::Scripts::Module::Shop
