#pragma once
// The board's shared state: every slot, the free slots and the bin flag. The main page writes the
// bin flag into it and listens for the board's alerts; a module that changes what a purchase
// delivers sets the upgrade hooks. The board itself knows neither.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ParkItem;
class CfgHeroAttributemain;

class BoardModel
{
  public:
    static BoardModel& Instance();

    // Every slot built so far, by id; never shrinks.
    std::map<uint32_t, engine::Ref<ParkItem>> parkDic;
    // Ids of the free slots, ascending, each once.
    std::vector<uint32_t> freePark;
    // The pointer is over the sell area of the recycle bin.
    bool isEnter = false;

    // The row a purchase of `level` delivers; unset, the bought row itself.
    std::function<const CfgHeroAttributemain*(int level)> upgradeFor;
    // Keeps the two deliveries of an offered upgrade until the player answers: `accept` the upper
    // vehicle, `decline` the bought one (paid either way).
    std::function<void(std::function<void()> accept, std::function<void()> decline)> offerUpgrade;
    const CfgHeroAttributemain* UpgradeFor(int level) const;

    // A short text for the player ("The track is full"); the main page shows and keeps it.
    engine::Delegate<const std::string&> OnAlert;
    void ShowAlert(const std::string& text) { OnAlert.Invoke(text); }

    // How many vehicles the track holds at player level `level` (0 for a level with no row).
    static int OnLevelInfoRun(int level);
    // Whether the track has room at player level `level`.
    static bool IsFullHero(int level);
    // The parked vehicles' coins a second, each level's whole coins (Economy::UnitIncome) summed:
    // what the speed-up and the time props count their lumps of income from.
    static Com::Orvane::Core::Utils::AlphasInt ParkedIncomePerSecond();
};
