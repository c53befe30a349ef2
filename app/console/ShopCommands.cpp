// `state` gains "shop" (the page shown, the first vehicle cells with level, price, currency and
// lock, the day's free purchase, the runway and discount levels) and "jump" (whether the prompt is
// showing, its two levels, and when the offer cool-down ends). The screens themselves are played
// through `click view:` and `inspect view:`.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/TimeUtils.h"
#include "game/modules/jump/JumpModel.h"
#include "game/modules/jump/JumpView.h"
#include "game/modules/shop/ShopModel.h"
#include "game/modules/shop/ShopView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/OVGridLayout.h"

namespace lapmerge {
namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Module::Shop::HeroBuyMode;
using Module::Shop::ShopInfoModel;

constexpr size_t kCells = 8;

template <typename T> T* OpenView()
{
    auto* manager = Com::Orvane::Core::BasicViewManager::Instance();
    auto* view = manager ? dynamic_cast<T*>(manager->FindView(T::FullName)) : nullptr;
    return view && view->IsActive ? view : nullptr;
}

nlohmann::json ShopState()
{
    auto& player = Module::Player::PlayerInfoModel::Instance();
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        if (cells.size() >= kCells)
        {
            break;
        }
        HeroBuyMode mode = ShopInfoModel::BuyMode(row->id);
        nlohmann::json cell{{"level", row->id}, {"locked", mode == HeroBuyMode::Locked}};
        if (mode == HeroBuyMode::Coins)
        {
            std::string price = ShopInfoModel::GetCachedPriceText(row->hero_name);
            cell["price"] = price.substr(0, price.find('.'));
            cell["currency"] = "coins";
        }
        else if (mode == HeroBuyMode::Diamonds)
        {
            cell["price"] = std::to_string(row->hero_price_diamond);
            cell["currency"] = "diamonds";
        }
        else
        {
            cell["price"] = nullptr;
            cell["currency"] = nullptr;
        }
        cells.push_back(cell);
    }
    auto* view = OpenView<Module::Shop::ShopView>();
    const auto* free = Module::Shop::ShopModel::HasFreeBuy() ? Module::Shop::ShopModel::FreeHero() : nullptr;
    return {{"open", view != nullptr},
            {"page", view ? nlohmann::json(view->Page() == 1 ? "vehicles" : "equipment") : nlohmann::json()},
            // The row at the top of the open list (a vehicle level on the vehicle tab, from 1).
            {"firstShown", view && view->m_GridLayout ? nlohmann::json(view->m_GridLayout->StartIndex() + 1)
                                                      : nlohmann::json()},
            {"cells", cells},
            {"freeBuy", free ? nlohmann::json(free->id) : nlohmann::json()},
            {"unlockNotice", ShopInfoModel::Instance().ShopInfoUnlockHero()},
            {"runwayLevel", player.RoleRunwayLevel()},
            {"discountLevel", player.RoleDiscountLevel()}};
}

nlohmann::json JumpState()
{
    auto* view = OpenView<Module::Jump::JumpView>();
    // Read without starting it: a look at the state must not start the cool-down the game starts
    // at its own first check (null until then).
    auto started = Module::Jump::JumpModel::Instance().StartedTriggerCD();
    nlohmann::json s{{"showing", view != nullptr}, {"coolDownEnd", nullptr}};
    if (started)
    {
        auto end = engine::DateTime::FromTicks(*started + Module::Jump::JumpModel::CoolDownTicks);
        s["coolDownEnd"] = Com::Orvane::Core::Utils::TimeUtils::DateTime2DateTimeStr(end);
    }
    s["up"] = view ? nlohmann::json(view->upCard.level) : nlohmann::json();
    s["down"] = view ? nlohmann::json(view->downCard.level) : nlohmann::json();
    return s;
}

} // namespace

void RegisterShopCommands()
{
    Console::AddStateField("shop", [](GameRun&, nlohmann::json& s) { s["shop"] = ShopState(); });
    Console::AddStateField("jump", [](GameRun&, nlohmann::json& s) { s["jump"] = JumpState(); });
}

} // namespace lapmerge
