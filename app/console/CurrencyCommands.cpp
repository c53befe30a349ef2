// `state` gains "diamonds" (whether the diamond window is open, the packs with their diamonds and
// price, and the day's offer: how it is paid, its rewards, the seconds left of its period and
// whether it was taken) and "exchange" (whether the exchange window is open, the rate in coins a
// unit, the amount chosen, what it costs, and the most the coins buy). The windows themselves are
// played through `click view:`, `type view:` and `inspect view:`.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgRechargeConfig.h"
#include "game/modules/currency/CurrencyModel.h"
#include "game/modules/currency/CurrencyView.h"
#include "game/modules/currency/DiamondRenderItem.h"
#include "game/modules/currency/DiamondView.h"
#include "game/modules/currency/RechargeModel.h"
#include "game/modules/reward/RewardType.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/OVGridDataList.h"

namespace lapmerge {
namespace {

namespace Currency = Com::Orvane::Scripts::Module::Currency;

template <typename T> T* OpenView()
{
    auto* manager = Com::Orvane::Core::BasicViewManager::Instance();
    auto* view = manager ? dynamic_cast<T*>(manager->FindView(T::FullName)) : nullptr;
    return view && view->IsActive ? view : nullptr;
}

const char* PayName(Currency::OfferPay pay)
{
    switch (pay)
    {
    case Currency::OfferPay::Video:
        return "video";
    case Currency::OfferPay::Free:
        return "free";
    case Currency::OfferPay::RealMoney:
        break;
    }
    return "money";
}

nlohmann::json DiamondState()
{
    auto& model = Currency::RechargeModel::Instance();
    if (model.m_DiamondList->Count() == 0)
    {
        model.ReadRechargeData();
    }
    nlohmann::json packs = nlohmann::json::array();
    for (const auto& item : model.m_DiamondList->mListData)
    {
        const auto* row = static_cast<const CfgRechargeConfig*>(item.get());
        packs.push_back({{"id", row->id},
                         {"diamond", row->diamond},
                         {"price", Currency::DiamondRenderItem::PriceText(row->price)},
                         {"hot", row->hot == 1}});
    }
    nlohmann::json offer;
    if (const auto& row = model.m_PriceData)
    {
        nlohmann::json rewards = nlohmann::json::array();
        for (const auto& r : Currency::RechargeModel::Rewards(*row))
        {
            rewards.push_back(
                {{"type", Com::Orvane::Scripts::Module::Reward::RewardTypeName(r.type)}, {"num", r.num}});
        }
        offer = {{"id", row->id},
                 {"pay", PayName(Currency::RechargeModel::PayOf(*row))},
                 {"rewards", rewards},
                 {"secondsLeft", Currency::RechargeModel::OfferRemaining(*row) / 10'000'000},
                 {"taken", Currency::RechargeModel::OfferTaken(*row)},
                 {"price", Currency::DiamondRenderItem::PriceText(row->price)}};
    }
    auto* view = OpenView<Currency::DiamondView>();
    return {{"open", view != nullptr},
            {"limitText",
             view ? nlohmann::json(Currency::DiamondView::LimitText(view->resetTime)) : nlohmann::json()},
            {"packs", packs},
            {"offer", offer}};
}

nlohmann::json ExchangeState()
{
    auto* view = OpenView<Currency::CurrencyView>();
    nlohmann::json s{{"open", view != nullptr},
                     {"ratio", Currency::CurrencyModel::Ratio()},
                     {"max", Currency::CurrencyModel::MaxChangeNum().Body()}};
    s["amount"] = view ? nlohmann::json(view->changeNum) : nlohmann::json();
    s["cost"] = view ? nlohmann::json(view->_curGold.Body()) : nlohmann::json();
    return s;
}

} // namespace

void RegisterCurrencyCommands()
{
    Console::AddStateField("diamonds", [](GameRun&, nlohmann::json& s) { s["diamonds"] = DiamondState(); });
    Console::AddStateField("exchange", [](GameRun&, nlohmann::json& s) { s["exchange"] = ExchangeState(); });
}

} // namespace lapmerge
