/*
 * Lets the automation console read the main page: a JSON snapshot of what it displays, and the UI
 * path of a button to press. ButtonPath, State and BuyEnabled look the page up on every call and
 * keep no pointer to it, so each copes with a page that is not open. ButtonPath resolves its name
 * through ButtonNode, State hands the page to Snapshot, and BuyEnabled shares its test with the
 * snapshot's "buyEnabled".
 */
#include "game/modules/mainpage/MainPageConsole.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/modules/mainpage/MainPageItem.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
MainPageView* Page()
{
    auto* manager = Core::BasicViewManager::Instance();
    // The cast is unchecked and relies on the view found under FullName being a MainPageView. A
    // null from FindView stays null.
    return manager ? static_cast<MainPageView*>(manager->FindView(MainPageView::FullName)) : nullptr;
}
} // namespace

// Success writes only `path` and failure only `error`, so the caller must look at the result
// before using either.
bool MainPageConsole::ButtonPath(const std::string& name, std::string& path, std::string& error)
{
    MainPageView* page = Page();
    if (!page)
    {
        error = "the main page is not open";
        return false;
    }
    engine::GameObject* node = ButtonNode(*page, name);
    if (!node)
    {
        error = "main page has no button '" + name +
                "' (buy, role, diamond, bigcoin or an unlocked feature button such as ShopButton)";
        return false;
    }
    // The console's UI paths start below the outer "MainWindow" root.
    path = node->Path();
    // "MainWindow/Top/BuyButton" becomes "Top/BuyButton". A path without a slash stays whole,
    // because npos + 1 wraps round to 0 and nothing is erased.
    path.erase(0, path.find('/') + 1);
    return true;
}

nlohmann::json MainPageConsole::State()
{
    MainPageView* page = Page();
    return page ? Snapshot(*page) : nlohmann::json();
}

namespace {
bool BuyEnabledOn(const MainPageView& page)
{
    return page.m_BuyButton && page.m_BuyButton.Get()->Interactable();
}
} // namespace

bool MainPageConsole::BuyEnabled()
{
    MainPageView* page = Page();
    return page && BuyEnabledOn(*page);
}

engine::GameObject* MainPageConsole::ButtonNode(const MainPageView& page, const std::string& name)
{
    // An unbound field gives nullptr, which ButtonPath reports just like an unknown name.
    auto nodeOf = [](const engine::Ref<Core::OVButton>& b) -> engine::GameObject* {
        return b ? &b.Get()->GetGameObject() : nullptr;
    };
    if (name == "buy" || name == "BuyButton")
    {
        return nodeOf(page.m_BuyButton);
    }
    if (name == "role" || name == "RoleButton")
    {
        return nodeOf(page.m_RoleButton);
    }
    if (name == "diamond" || name == "DiamondButton")
    {
        return nodeOf(page.m_DiamondButton);
    }
    if (name == "bigcoin")
    {
        return nodeOf(page.m_BigCoin);
    }
    if (name == "currency")
    {
        return nodeOf(page.m_CurrencyButton);
    }
    // Grid entries are found by node name, which MainPageFeatureButtons takes from the route
    // table. An entry for id 42 without a route is therefore found as "Button42".
    for (const auto* grid : {page.m_ActionGrid.Get(), page.m_TaskGrid.Get()})
    {
        if (!grid)
        {
            continue;
        }
        if (engine::GameObject* n = grid->FindChild(name))
        {
            auto* item = n->GetComponent<MainPageItem>();
            // The node to press is the one carrying the item's OVButton, which need not be the
            // entry itself; the entry stands in when no button is bound.
            return item && item->button ? &item->button.Get()->GetGameObject() : n;
        }
    }
    // Asked after the grids, so a grid entry of the same name wins. The fixed buttons are returned
    // even while hidden, whereas Snapshot lists them only when shown.
    if (name == "ShopButton")
    {
        return nodeOf(page.m_ShopButton);
    }
    if (name == "SpeedButton")
    {
        return nodeOf(page.m_SpeedButton);
    }
    return nullptr;
}

nlohmann::json MainPageConsole::Snapshot(const MainPageView& page)
{
    auto textOf = [](const engine::Ref<Core::OVText>& t) { return t ? t.Get()->text() : std::string(); };
    // A button under a hidden parent counts as not shown. The grid entries further down are judged
    // by their own active flag alone.
    auto shown = [](const engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); };
    nlohmann::json out;
    out["gold"] = textOf(page.m_CoinText);
    out["diamonds"] = textOf(page.m_Diamond);
    out["currency"] = textOf(page.m_Currency);
    out["income"] = textOf(page.m_SecGain);
    out["name"] = textOf(page.m_RoleName);
    out["level"] = textOf(page.m_RoleLevel);
    // This is the value on display, so it can lag behind the player's experience while a merge's
    // stars are in flight.
    out["exp"] = page.m_ExpSlider ? page.m_ExpSlider.Get()->Value() : 0.0f;
    out["buyPrice"] = textOf(page.m_BuyText);
    // Holds the name of the hero on offer, not a number.
    out["buyLevel"] = page.buy.heroName;
    out["buyEnabled"] = BuyEnabledOn(page);
    // The time shows on the speed button, which may itself be locked.
    out["boostTime"] = page.m_TimeText && page.m_TimeText.Get()->GetGameObject().ActiveSelf()
                           ? textOf(page.m_TimeText)
                           : std::string();
    nlohmann::json badges = nlohmann::json::array();
    // The map is ordered by badge type, so the speed badge (1) is listed before the income badge
    // (2).
    for (const auto& [type, badge] : page.badges.buffList)
    {
        if (badge && badge.Get()->txt)
        {
            badges.push_back(badge.Get()->txt.Get()->text());
        }
    }
    out["badges"] = badges;
    nlohmann::json buttons = nlohmann::json::array();
    // Tasks come before actions in the output, the reverse of the order in which ButtonNode
    // searches.
    for (const auto* grid : {page.m_TaskGrid.Get(), page.m_ActionGrid.Get()})
    {
        if (!grid)
        {
            continue;
        }
        for (size_t i = 0; i < grid->ChildCount(); ++i)
        {
            const engine::GameObject* c = grid->Child(i);
            if (const auto* item = c->GetComponent<MainPageItem>(); item && c->ActiveSelf())
            {
                nlohmann::json b = {{"name", item->m_ItemName},
                                    {"caption", item->m_SystemName ? item->m_SystemName.Get()->text() : ""}};
                // The key is left out when the item shows no number, so a reader must treat "num"
                // as optional.
                if (std::string n = item->Num(); !n.empty())
                {
                    b["num"] = n;
                }
                buttons.push_back(b);
            }
        }
    }
    // The shop, speed and big coin buttons are fields of the page rather than grid children, so
    // they are added one by one, with a name and no caption.
    if (shown(page.m_ShopButton.Get()))
    {
        buttons.push_back({{"name", "ShopButton"}});
    }
    if (shown(page.m_SpeedButton.Get()))
    {
        buttons.push_back({{"name", "SpeedButton"}});
    }
    if (shown(page.m_BigCoin.Get()))
    {
        buttons.push_back({{"name", "bigcoin"}});
    }
    out["buttons"] = buttons;
    return out;
}

} // namespace Com::Orvane::Scripts::Module::MainPage
