#pragma once
// The time props: lumps of future income, so many hours or days of what the apron earns a second,
// sold for diamonds.
#include "game/numbers/AlphasInt.h"
#include "game/ui/OVGridDataList.h"

#include <cstdint>
#include <memory>

class CfgTimePrice;

namespace Com::Orvane::Scripts::Module::TimeProp {

class TimePropModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.TimeProp.TimePropModel";
    static TimePropModel& Instance();
    // Coin pieces that rain onto the board after a purchase.
    static constexpr int ShowerPieces = 40;

    // Every offer, in table order.
    std::shared_ptr<Core::OVGridDataList> InitData();
    // Seconds an offer covers: time_hour hours (time_type 1) or days (any other type).
    static int64_t Seconds(const CfgTimePrice& row);
    // The offer's coins at `incomePerSecond`, exact however large.
    static Core::Utils::AlphasInt Amount(const CfgTimePrice& row,
                                         const Core::Utils::AlphasInt& incomePerSecond);
    // What the apron earns a second, every vehicle on it counted, parked or racing.
    static Core::Utils::AlphasInt Income();
    // Pays `amount` coins for the offer's diamonds. Short of diamonds: "Shortage of Diamonds" and
    // false; an amount of nothing is not sold either.
    static bool Buy(const CfgTimePrice& row, const Core::Utils::AlphasInt& amount);
};

} // namespace Com::Orvane::Scripts::Module::TimeProp
