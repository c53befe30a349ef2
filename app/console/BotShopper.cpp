#include "app/console/BotShopper.h"

#include "app/console/BotPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/board/BoardModel.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgEquipmentInfomain.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/economy/rules/UnitRules.h"
#include "game/modules/currency/CurrencyModel.h"
#include "game/modules/mainpage/MainPageConsole.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/shop/ShopModel.h"
#include "game/modules/shop/ShopView.h"
#include "game/numbers/AlphasInt.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewConsole.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lapmerge {
namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Com::Orvane::Core::UiConsole;
using Com::Orvane::Core::ViewConsole;
using Com::Orvane::Core::Utils::AlphasInt;
using Module::Player::PlayerInfoModel;
using Module::Shop::HeroBuyMode;
using Module::Shop::ShopInfoModel;

// Seconds of income an upgrade may cost: one that pays back within 20 hours, in a game whose later
// levels take a day or two each; a longer payback takes coins the next vehicles need sooner (an
// idle player's whole stash went on a runway). A runway level adds 5 % to the income, so it pays
// back in 3,600 / 0.05 s = 20 h; a discount level takes 2 % off what is spent (about the
// income), the same 20 h at 1,440 s.
constexpr double kPaybackSeconds = 20.0 * 3600.0;
constexpr double kRunwayIncomeSeconds = 0.05 * kPaybackSeconds;
constexpr double kDiscountIncomeSeconds = 0.02 * kPaybackSeconds;
// The levels under the coin limit the bot buys from.
constexpr int kBuyWindow = 3;
// Attempts at a screen step before the plan is given up (a cell that never shows, a refused tap).
constexpr int kMaxTries = 4;

bool TapView(const std::string& address)
{
    std::string error;
    engine::GameObject* node = ViewConsole::Resolve(address, error);
    return node && node->ActiveInHierarchy() && ViewConsole::Click(address, error);
}

bool TapMain(const std::string& button)
{
    std::string path;
    std::string error;
    return Module::MainPage::MainPageConsole::ButtonPath(button, path, error) && UiConsole::Click(path);
}

Module::Shop::ShopView* OpenShop()
{
    return dynamic_cast<Module::Shop::ShopView*>(ViewConsole::FindOpenView("ShopView"));
}

// The shown cell bound to `row`, or nullptr while it is scrolled out of sight.
Com::Orvane::Core::OVGridRender* CellOf(const void* row)
{
    auto* shop = OpenShop();
    auto* grid = shop ? shop->m_GridLayout.Get() : nullptr;
    if (!grid)
    {
        return nullptr;
    }
    for (auto* cell : grid->ItemRenders())
    {
        if (cell->m_renderData.get() == row && cell->GetGameObject().ActiveInHierarchy())
        {
            return cell;
        }
    }
    return nullptr;
}

enum class Tap
{
    Done,
    Refused,
    OutOfSight
};

// Taps the cell's buy button: done, refused (the button takes no tap: too dear, locked), or out
// of sight (outside the list's window, to be scrolled to).
Tap TapBuy(Com::Orvane::Core::OVGridRender* cell)
{
    engine::GameObject* buy = cell ? cell->GetGameObject().FindChild("BuyButton") : nullptr;
    auto* button = buy ? buy->GetComponent<engine::ui::Selectable>() : nullptr;
    if (!button || !button->Interactable())
    {
        return button ? Tap::Refused : Tap::OutOfSight;
    }
    return UiConsole::ClickNode(buy, ViewConsole::UiPath(buy)) ? Tap::Done : Tap::OutOfSight;
}

// Scrolls the shop's list so that row `index` of `count` comes into sight.
void ScrollTo(int index, int count)
{
    float at = count > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
    UiConsole::Scroll("Menu/ShopView/Panel/m_GridLayout/Scroll", std::clamp(at, 0.0f, 1.0f));
}

const CfgEquipmentInfomain* NextEquipment(int type, int owned)
{
    for (const auto& row : ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list)
    {
        if (row->equip_type == type && row->equip_level == owned + 1)
        {
            return row.get();
        }
    }
    return nullptr;
}

} // namespace

int BotShopper::BetterBuy(const std::map<int, std::vector<uint32_t>>& parked)
{
    auto& player = PlayerInfoModel::Instance();
    const AlphasInt& gold = player.RoleGoldAmount();
    // Only the few levels under the coin limit: a lower one (the cheapest per merged value over all
    // levels was level 1) fills the apron with singles that are sold again, while slots and track
    // places, not coins, are what is scarce. Among those, a parked single's twin first (it frees a
    // slot at once and climbs), else the cheapest per merged value: each purchase makes its level
    // dearer, so buying the top level alone ran its price away.
    int top = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        if (ShopInfoModel::BuyMode(row->id) == HeroBuyMode::Coins)
        {
            top = std::max(top, row->id);
        }
    }
    int best = 0;
    double bestPerValue = 0.0;
    int pair = 0;
    for (const auto& row : ::DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        if (row->id < top - kBuyWindow || ShopInfoModel::BuyMode(row->id) != HeroBuyMode::Coins)
        {
            continue;
        }
        AlphasInt price = BotPlayer::Price(row->id);
        if (gold < price)
        {
            continue;
        }
        if (parked.count(row->id) != 0)
        {
            pair = std::max(pair, row->id);
        }
        // A level is worth two of the one below it.
        double perValue = Module::Economy::Approximate(price) / std::ldexp(1.0, row->id - 1);
        if (best == 0 || perValue < bestPerValue)
        {
            best = row->id;
            bestPerValue = perValue;
        }
    }
    return pair != 0 ? pair : best;
}

bool BotShopper::BuyInShop(int level, double /*now*/)
{
    if (!ShopInfoModel::Hero(level) || !TapMain("ShopButton"))
    {
        return false;
    }
    m_plan = Plan::Vehicle;
    m_level = level;
    m_tries = 0;
    return true;
}

bool BotShopper::MaybeUpgrade(double now)
{
    if (now < m_nextEquipLook)
    {
        return false;
    }
    m_nextEquipLook = now + 60.0;
    auto& player = PlayerInfoModel::Instance();
    double income = ::TrackIncome::Instance().gainReward * player.HeroProfit();
    if (!(income > 0.0))
    {
        return false;
    }
    struct Choice
    {
        const CfgEquipmentInfomain* row;
        double seconds;
    };
    for (const Choice& c : {Choice{NextEquipment(1, player.RoleRunwayLevel()), kRunwayIncomeSeconds},
                            Choice{NextEquipment(2, player.RoleDiscountLevel()), kDiscountIncomeSeconds}})
    {
        if (!c.row)
        {
            continue;
        }
        int64_t price = Module::Shop::ShopModel::EquipPrice(*c.row);
        int64_t units = std::max<int64_t>(price - player.RoleCurrency(), 0);
        AlphasInt coins = Module::Currency::CurrencyModel::Cost(units);
        if (coins > player.RoleGoldAmount() || coins > AlphasInt(income * c.seconds))
        {
            continue;
        }
        m_equipId = c.row->id;
        m_units = units;
        m_tries = 0;
        if (units == 0)
        {
            m_plan = Plan::Equipment;
            m_tries = 1;
            if (TapMain("ShopButton"))
            {
                return true;
            }
            Done();
            return false;
        }
        m_plan = Plan::Exchange;
        if (TapMain("currency"))
        {
            return true;
        }
        Done();
        return false;
    }
    return false;
}

bool BotShopper::HandleWindows(double /*now*/)
{
    if (ViewConsole::FindOpenView("UFOGiftView"))
    {
        // A drone's gift window opens when a tap meant for a slot lands on a passing drone; the
        // bot measures the board and the shop, so it closes the window and leaves the gift.
        return TapView("UFOGiftView/m_CloseButton");
    }
    if (ViewConsole::FindOpenView("JumpView"))
    {
        // A free upgrade: the bought vehicle comes a level or more higher after a sponsor break.
        return TapView("JumpView/freeButton");
    }
    if (ViewConsole::FindOpenView("CurrencyView"))
    {
        if (m_plan == Plan::Exchange && m_tries++ < kMaxTries && Exchange())
        {
            return true;
        }
        if (m_plan == Plan::Exchange)
        {
            m_plan = Plan::Equipment;
            m_tries = 0;
        }
        else
        {
            Done();
        }
        // The shop opens on the next look, once the window has gone.
        return TapView("CurrencyView/m_CloseButton");
    }
    if (!OpenShop())
    {
        if (m_plan == Plan::Equipment && m_tries == 0)
        {
            m_tries = 1;
            if (TapMain("ShopButton"))
            {
                return true;
            }
        }
        if (m_plan != Plan::None && m_plan != Plan::Vehicle)
        {
            Done();
        }
        return false;
    }
    bool acted = false;
    if (m_plan == Plan::Vehicle && m_tries++ < kMaxTries)
    {
        acted = BuyVehicleCell();
    }
    else if (m_plan == Plan::Equipment && m_tries++ < kMaxTries)
    {
        acted = BuyEquipmentCell();
    }
    if (acted)
    {
        return true;
    }
    Done();
    return TapView("ShopView/m_CloseButton");
}

bool BotShopper::BuyVehicleCell()
{
    auto* shop = OpenShop();
    const auto* row = ShopInfoModel::Hero(m_level);
    if (!shop || !row || BoardModel::Instance().freePark.empty())
    {
        return false;
    }
    if (shop->Page() != 1)
    {
        return TapView("ShopView/m_ToggleShopHero");
    }
    switch (TapBuy(CellOf(row)))
    {
    case Tap::Done:
        // One purchase a visit; the next look closes the shop.
        m_tries = kMaxTries;
        return true;
    case Tap::Refused:
        return false;
    case Tap::OutOfSight:
        break;
    }
    auto& list = Module::Shop::ShopModel::Instance().mainHeroData;
    ScrollTo(m_level - 1, list->Count());
    return true;
}

bool BotShopper::BuyEquipmentCell()
{
    auto* shop = OpenShop();
    if (!shop)
    {
        return false;
    }
    if (shop->Page() != 2)
    {
        return TapView("ShopView/m_ToggleShopEquip");
    }
    const auto& list = Module::Shop::ShopModel::Instance().mainEquipInfo;
    for (int i = 0; i < list->Count(); ++i)
    {
        const auto* row = static_cast<const CfgEquipmentInfomain*>(list->Get(i).get());
        if (row->id != m_equipId)
        {
            continue;
        }
        switch (TapBuy(CellOf(row)))
        {
        case Tap::Done:
            m_tries = kMaxTries;
            return true;
        case Tap::Refused:
            return false;
        case Tap::OutOfSight:
            break;
        }
        ScrollTo(i, list->Count());
        return true;
    }
    return false;
}

bool BotShopper::Exchange()
{
    // Clears the amount field as a player would, types the units and exchanges them.
    const std::string field = "CurrencyView/m_WordInput";
    std::string error;
    engine::GameObject* node = ViewConsole::Resolve(field, error);
    if (!node || !ViewConsole::Type(field, "", error))
    {
        return false;
    }
    auto* input = node->GetComponent<engine::ui::InputField>();
    for (size_t n = input ? input->text().size() : 0; n > 0; --n)
    {
        engine::ui::EventSystem::Current().KeyBackspace();
    }
    if (!ViewConsole::Type(field, std::to_string(m_units), error) || !TapView("CurrencyView/m_ChangeButton"))
    {
        return false;
    }
    // The exchange is done; the next look closes the window and opens the shop.
    m_tries = kMaxTries;
    return true;
}

void BotShopper::Done()
{
    m_plan = Plan::None;
    m_level = 0;
    m_equipId = 0;
    m_units = 0;
}

} // namespace lapmerge
