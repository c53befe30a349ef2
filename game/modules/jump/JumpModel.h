#pragma once
// When a purchase offers a jump: at most once a minute of the game clock, only within five levels of
// the gold buy limit, at the chance of the free-upgrade row for that distance.
#include <cstdint>
#include <optional>

class CfgHeroAttributemain;
class CfgFreeUpgrade;

namespace Com::Orvane::Scripts::Module::Jump {

class JumpModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Jump.JumpModel";
    static constexpr int64_t CoolDownTicks = 600'000'000;
    static JumpModel& Instance();

    // The row to deliver for a purchase of `level`: the bought row, or the upper row when an offer
    // opened the prompt.
    const CfgHeroAttributemain* Trigger(int level);
    // The highest level the player may buy with gold (1 without a row).
    static int GetBuyLimit();
    // The first row for the distance, or nullptr.
    static const CfgFreeUpgrade* GetUpgradeInfo(int levelDis);

    // Ticks of the game clock at the last offer; the first read stores the current time.
    int64_t TriggerCD();
    // The cool-down's start if the game has started it, without starting it (TriggerCD starts it
    // on its first read).
    std::optional<int64_t> StartedTriggerCD() const;
    void SetTriggerCD(int64_t ticks);
};

} // namespace Com::Orvane::Scripts::Module::Jump
