/*
 * Splits the recharge table into diamond packs and one offer, and decides whether that offer can
 * be taken now. The period is not cached: OfferEnd works it out from today's midnight on each
 * call, and OfferRemaining, OfferTaken and TakeOffer build on it. What is saved is the end of the
 * period taken last, so a later day reopens the offer without any reset. ReadRechargeData has to
 * run before m_PriceData holds an offer.
 */
#include "game/modules/currency/RechargeModel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/CfgRechargeConfigMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/ui/OVGridDataList.h"

#include <algorithm>
#include <charconv>

namespace Com::Orvane::Scripts::Module::Currency {

using Core::GameDataManager;

namespace {

// The whole text has to be a number that fits an int. "50" passes; "", " 50", "50x" and "+50"
// fail, as from_chars skips no blanks and takes no plus sign.
bool ParseInt(std::string_view text, int& out)
{
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

} // namespace

RechargeModel& RechargeModel::Instance()
{
    return engine::World::Current().Get<RechargeModel>();
}

RechargeModel::RechargeModel() : m_DiamondList(std::make_shared<Core::OVGridDataList>()) {}

void RechargeModel::ReadRechargeData()
{
    const auto& rows = ::DBConfigManager::Instance().cfgRechargeConfigMgr().list;
    if (rows.empty())
    {
        return;
    }
    std::vector<Core::GridItem> packs;
    // Cleared first, so an offer row that has left the table does not linger.
    m_PriceData.reset();
    for (const auto& row : rows)
    {
        if (row->product_type == "diamond")
        {
            packs.push_back(row);
        }
        else
        {
            m_PriceData = row;
        }
    }
    // The list object itself stays the same; only its content is replaced.
    m_DiamondList->SetList(std::move(packs));
}

OfferPay RechargeModel::PayOf(const CfgRechargeConfig& row)
{
    if (row.product_type == "video")
    {
        return OfferPay::Video;
    }
    if (row.product_type == "free")
    {
        return OfferPay::Free;
    }
    return OfferPay::RealMoney;
}

std::vector<OfferReward> RechargeModel::Rewards(const CfgRechargeConfig& row)
{
    std::vector<OfferReward> out;
    // Cuts one part off the front per round: "5,50|2,2" yields "5,50", then "2,2". A bar at the
    // very end leaves nothing and stops the loop quietly, while an empty part between two bars is
    // warned about and skipped.
    std::string_view rest = row.reward_prop1;
    while (!rest.empty())
    {
        size_t bar = rest.find('|');
        std::string_view part = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        size_t comma = part.find(',');
        int type = 0;
        int num = 0;
        if (comma == std::string_view::npos || !ParseInt(part.substr(0, comma), type) ||
            !ParseInt(part.substr(comma + 1), num) || type < static_cast<int>(Reward::RewardType::GainTime) ||
            type > static_cast<int>(Reward::RewardType::Currency) || num <= 0)
        {
            Core::OVDebug::Warning("RECHARGE: row " + std::to_string(row.id) + " reward \"" +
                                   std::string(part) + "\" is not \"type,amount\"; skipped");
            continue;
        }
        out.push_back({static_cast<Reward::RewardType>(type), num});
    }
    return out;
}

int64_t RechargeModel::OfferEnd(const CfgRechargeConfig& row)
{
    // The cast comes before the multiplication so that it runs in 64 bits. A time of 12 gives
    // midnight plus 43,200 seconds in ticks.
    return Core::NetTime::Today().ticks +
           static_cast<int64_t>(row.time) * 3600 * engine::Clock::TicksPerSecond;
}

int64_t RechargeModel::OfferRemaining(const CfgRechargeConfig& row)
{
    return std::max<int64_t>(0, OfferEnd(row) - Core::NetTime::Now().ticks);
}

bool RechargeModel::OfferTaken(const CfgRechargeConfig& row)
{
    // A period at or before the one taken last counts as taken: a clock set back never offers a
    // day again, and the next offer waits for the clock to pass the day taken last.
    return GameDataManager::GetLong(OfferTakenKey, 0) >= OfferEnd(row);
}

bool RechargeModel::TakeOffer(const CfgRechargeConfig& row)
{
    if (PayOf(row) == OfferPay::RealMoney)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_payment"));
        return false;
    }
    if (OfferRemaining(row) <= 0)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_offer_ended"));
        return false;
    }
    if (OfferTaken(row))
    {
        // Equal ends mean this very period was taken. A later saved end is logged as well, since
        // the wait can then last longer than a day.
        if (GameDataManager::GetLong(OfferTakenKey, 0) > OfferEnd(row))
        {
            engine::Log::Infof(
                "CURRENCY: the clock is behind the offer period taken last; the offer waits for "
                "the clock to pass it");
        }
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_offer_taken"));
        return false;
    }
    // Marked before the grant, in the same frame: the store commits both together, and a grant
    // that opens a window cannot lead to a second one.
    GameDataManager::SetLong(OfferTakenKey, OfferEnd(row));
    for (const auto& r : Rewards(row))
    {
        auto info = Reward::RewardPageModel::Instance().GetRewardInfo(r.type, r.num, 0);
        // A reward without a function is passed over, as calling an empty std::function would
        // throw.
        if (info.rewardFunc)
        {
            info.rewardFunc(info);
        }
    }
    AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_success"));
    return true;
}

} // namespace Com::Orvane::Scripts::Module::Currency
