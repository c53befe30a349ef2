#pragma once
// The speed-up screen's rules: its reward rows and the day's phase record, a text of the day stamp
// and one "phase#state" field per phase ("2026-12-25 08:00:00|1#0|2#1|3#2"). States: 0 not reached
// today, 1 reached and claimable, 2 claimed.
#include <memory>
#include <string>
#include <vector>

class CfgSpeedUpReward;

namespace Com::Orvane::Scripts::Module::SpeedUp {

class SpeedUpModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpModel";
    static constexpr int PhaseCount = 3;
    static constexpr int NotReached = 0;
    static constexpr int Claimable = 1;
    static constexpr int Claimed = 2;

    static SpeedUpModel& Instance();

    const std::vector<std::shared_ptr<CfgSpeedUpReward>>& OnData() const;
    // Writes `state` for phase `index`; with isUpdate only rolls a record of an earlier day over
    // (index 0 touches no phase). A record of an earlier day starts afresh either way.
    void OnUpdateReward(int index, int state, bool isUpdate);
    // The state of a phase in the stored record (0 when the record has none).
    int PhaseState(int phase) const;
};

} // namespace Com::Orvane::Scripts::Module::SpeedUp
