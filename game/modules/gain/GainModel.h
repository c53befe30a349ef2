#pragma once
// The buff shop's rules: the next level of each buff (income, track speed, exchange fee), what the
// apron holds to pay for one, and the purchase itself, which gives up parked vehicles and raises the
// buff's factor in the same frame, so one save holds both halves.
#include "game/ui/OVGridDataList.h"

#include <memory>

class CfgGainBuffmain;

namespace Com::Orvane::Scripts::Module::Gain {

class GainModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Gain.GainModel";
    static GainModel& Instance();

    // Buff kinds (buff_type).
    static constexpr int IncomeBuff = 1;
    static constexpr int SpeedBuff = 2;
    static constexpr int RateBuff = 3;

    // The rows offered now, in table order: of each kind the row one level above the level owned.
    std::shared_ptr<Core::OVGridDataList> InitData();
    // buff_value of the last row of that kind and level; 0 when there is none.
    static float PreBuffData(int type, int level);
    // Parked vehicles of `level` the player can give up: slots 1 to the last, saved as that level and
    // parked, holding that vehicle out of any box.
    static int GainHeroNum(int level);
    // Gives up the first `num` of those, slot by slot, as the apron removes a vehicle.
    static void DeleteHero(int level, int num);
    // The level of a kind owned now.
    static int OwnedLevel(int type);
    // Buys the row: false, and nothing given up, when it is not the next level of its kind or the
    // apron holds too few vehicles of its cost. Raises GainEvent.UPDATE after a purchase.
    static bool Buy(const CfgGainBuffmain& row);
};

} // namespace Com::Orvane::Scripts::Module::Gain
