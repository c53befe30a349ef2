#pragma once
// The diamond window's data: the diamond packs of the recharge table and the time-limited offer
// (the last row of another product type), with the offer's period and whether it was taken.
//
// There is no real payment on the desktop, so a row that charges money is shown but never
// granted. The offer's product type says how it is paid: "video" by a rewarded video, "free" by a
// press; any other type charges its price. Its period ends `time` hours after today's midnight on
// the game clock; the end of the period that was taken is saved, so one offer is taken once per
// period across relaunches.
#include "game/modules/reward/RewardType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CfgRechargeConfig;

namespace Com::Orvane::Core {
class OVGridDataList;
}

namespace Com::Orvane::Scripts::Module::Currency {

enum class OfferPay
{
    RealMoney,
    Video,
    Free
};

struct OfferReward
{
    Reward::RewardType type = Reward::RewardType::Default;
    int num = 0;
};

class RechargeModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Currency.RechargeModel";
    // The store key of the end (ticks) of the offer period that was taken.
    static constexpr const char* OfferTakenKey = "RechargeOfferTaken";
    static RechargeModel& Instance();
    RechargeModel();

    // Rebuilds both from the table (nothing when the table has no rows).
    void ReadRechargeData();

    static OfferPay PayOf(const CfgRechargeConfig& row);
    // "5,50|2,2" -> diamonds 50, boxes 2; a part that is not "type,amount" with a known type and an
    // amount above 0 is skipped with one log line.
    static std::vector<OfferReward> Rewards(const CfgRechargeConfig& row);
    // End of the offer's period (ticks): today's midnight + time hours on the game clock.
    static int64_t OfferEnd(const CfgRechargeConfig& row);
    // Ticks left of the period, 0 once it has passed.
    static int64_t OfferRemaining(const CfgRechargeConfig& row);
    // Whether the offer of the current period was taken already.
    static bool OfferTaken(const CfgRechargeConfig& row);
    // Grants the offer's rewards through the reward functions and marks the period taken; false
    // (with an alert) for a real-money offer, a passed period or one already taken. A video must
    // have been paid before this is called.
    static bool TakeOffer(const CfgRechargeConfig& row);

    std::shared_ptr<Core::OVGridDataList> m_DiamondList;
    std::shared_ptr<const CfgRechargeConfig> m_PriceData;
};

} // namespace Com::Orvane::Scripts::Module::Currency
