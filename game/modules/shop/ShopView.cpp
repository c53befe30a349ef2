/*
 * Runs the shop page, where two toggles choose whether one grid shows vehicles or equipment.
 * Toggle clicks, requests through ShopDefinition and the page named in the opening data all end in
 * ShowPage, which keeps toggle and grid in step. OnRefresh rebuilds the model's lists before it
 * shows a page. OnClose takes back the functions OnInit handed to the toggles and to
 * ShopDefinition.
 */
#include "game/modules/shop/ShopView.h"
#include "game/core/LanguageManager.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/shop/ShopDefinition.h"
#include "game/modules/shop/ShopModel.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"
#include "game/ui/OVToggle.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Shop {

// The strings are the field keys looked up in the template, so renaming one means changing the
// template too. Later uses test Get() for null before touching a component.
void ShopView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_ToggleShopHero = engine::FieldComponent<Core::OVToggle>(context, fields, "m_ToggleShopHero");
    m_ToggleShopEquip = engine::FieldComponent<Core::OVToggle>(context, fields, "m_ToggleShopEquip");
    m_GridLayout = engine::FieldComponent<Core::OVGridLayout>(context, fields, "m_GridLayout");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_FreeButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_FreeButton");
    m_FreeText = engine::FieldComponent<Core::OVText>(context, fields, "m_FreeText");
}

void ShopView::OnInit()
{
    if (auto* t = m_ToggleShopHero.Get())
    {
        // Only the toggle switched on acts; answering the off call as well would bring back the
        // page being left.
        t->SetParamCallFunc(
            [this](std::any, bool on) {
                if (on)
                {
                    ShowPage(1);
                }
            },
            {});
    }
    if (auto* t = m_ToggleShopEquip.Get())
    {
        t->SetParamCallFunc(
            [this](std::any, bool on) {
                if (on)
                {
                    ShowPage(2);
                }
            },
            {});
    }
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* b = m_FreeButton.Get())
    {
        b->SetOnClickFunc([this] { OnFreeClick(); });
    }
    auto& info = ShopInfoModel::Instance();
    // Opening the shop counts as seeing the new-vehicle notice. With this flag down, ShopFacade's
    // next check keeps the red point lit only for a waiting free purchase.
    if (info.ShopInfoUnlockHero())
    {
        info.SetShopInfoUnlockHero(false);
    }
    // The function captures this view, so OnClose has to unbind it before the view goes away.
    ShopDefinition::Instance().BindPageLocationFunc([this](int location) { ShowPage(location); });
}

void ShopView::OnRefresh(Core::IViewData* data)
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    // Has to come before ShowPage, which hands these lists to the grid and scrolls within them.
    ShopModel::Instance().InitData();
    int page = 1;
    if (auto* d = dynamic_cast<Core::ViewData*>(data))
    {
        auto it = d->viewData.find(PageKey);
        // Only the text "2" opens the equipment; a missing key, another value or no view data
        // gives the vehicles.
        page = it != d->viewData.end() && it->second == "2" ? 2 : 1;
    }
    ShowPage(page);
    ShowFreeBuy();
}

void ShopView::OnClose()
{
    ShopDefinition::Instance().BindPageLocationFunc(nullptr);
    for (auto* t : {m_ToggleShopHero.Get(), m_ToggleShopEquip.Get()})
    {
        if (t)
        {
            t->SetParamCallFunc(nullptr, {});
        }
    }
}

void ShopView::ShowPage(int location)
{
    // Any location other than 1 means equipment, so 0 and 7 both become page 2.
    m_page = location == 1 ? 1 : 2;
    auto* on = m_page == 1 ? m_ToggleShopHero.Get() : m_ToggleShopEquip.Get();
    // The IsOn test ends the recursion: the nested ShowPage finds its toggle already on and goes
    // straight to the grid.
    if (on && !on->IsOn())
    {
        // Switching the toggle calls back here with the same page; that call only rebinds.
        on->SetIsOn(true);
    }
    auto& model = ShopModel::Instance();
    if (auto* grid = m_GridLayout.Get())
    {
        grid->SetDataList(m_page == 1 ? model.mainHeroData : model.mainEquipInfo);
        if (m_page == 1)
        {
            // Rows are the vehicle levels from 1: a long-played shop opens where buying makes sense.
            grid->ResetScrollPosition(BestBuyLevel() - 1);
        }
        else
        {
            grid->ResetScrollPosition(true);
        }
    }
}

// Gives a level counted from 1, so ShowPage subtracts 1 to get the row: level 8 scrolls to row 7.
int ShopView::BestBuyLevel()
{
    return ShopInfoModel::BuyLevel(Player::PlayerInfoModel::Instance().RoleUnlockHero());
}

void ShopView::ShowFreeBuy()
{
    // A null row covers both cases, no purchase waiting and no vehicle to give at this level, and
    // either one hides the button.
    const auto* row = ShopModel::HasFreeBuy() ? ShopModel::FreeHero() : nullptr;
    if (auto* b = m_FreeButton.Get())
    {
        b->GetGameObject().SetActive(row != nullptr);
    }
    if (auto* t = m_FreeText.Get(); t && row)
    {
        auto& language = Core::LanguageManager::Instance();
        t->SetText(language.Fill("shop_free_today", "Free today: {}", {language.TableText(row->hero_name)}));
    }
}

void ShopView::OnFreeClick()
{
    if (ShopModel::TakeFreeBuy())
    {
        // TakeFreeBuy has cleared the flag by now, so this hides the button. After a refusal the
        // page stays as it was.
        ShowFreeBuy();
        // The cells' diamond prices are unchanged, but the coins or slots behind them may not be.
        ShowPage(m_page);
    }
}

void ShopView::OnCloseClick()
{
    // Pairs with ShowBanner in OnRefresh; Instance may give null, and then the page works without
    // a banner.
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    auto& bus = Core::EventBus::GetDispatcher();
    bus.DispatchEvent(ShopEvent(ShopEvent::CHANGEPRICE));
    bus.DispatchEvent(Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<ShopView>()));
}

} // namespace Com::Orvane::Scripts::Module::Shop
