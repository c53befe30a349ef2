#pragma once
// The main page's state (the income multiplier, the purchase count, the alert texts) and its table
// queries.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "game/board/TrackIncome.h"
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CfgSystemUnlock;
class CfgGuideHelp;

namespace Com::Orvane::Scripts::Module::MainPage {

enum class ClickEnum
{
    RankButton = 1,
    TurntableButton = 2,
    TimeButton = 3,
    TaskButton = 5,
    GainUpButton = 6,
    EmailButton = 7,
    CurrencyButton = 8,
    SpeedButton = 10,
    // The big coin's own row of the unlock table.
    BigCoinButton = 11,
    ShopButton = 12,
    BuyButton = 101,
    DiamondButton = 102,
    RoleButton = 103
};

enum class ButtonType
{
    Right = 1,
    Left = 2,
    currency = 3,
    Speed = 4,
    Shop = 5
};

class MainPageModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.MainPage.MainPageModel";
    static MainPageModel& Instance();
    // Shows and keeps the board's alerts.
    static void Install();

    // The multipliers are the track's (TrackIncome), the boosts' time the boost clock's; the slots,
    // the free slots and the bin flag are the board's (BoardModel).

    // A purchase as the buy button makes it: on a full apron "No parking space", with fewer coins
    // than the level's price "Shortage of Coins", each with the click sound and nothing paid (false);
    // otherwise raised as ShopEvent.BUYHERO for `level` in gold (the board pays through the economy,
    // which grows the cached price), counted and the purchase sound played.
    bool BuyHero(int level);

    // Merge all, the page's button and the M key: every pair on the apron merged once, from player
    // level MergeAllLevel and once the first guide (which teaches merging by hand) is done. Answers the
    // merges made, or 0 with the reason in `error` (shown as an alert when `alert` is set; the level
    // reason always is).
    static constexpr int MergeAllLevel = 3;
    int MergeAll(std::string& error, bool alert);
    static bool IsMergeAllOpen();

    // Short texts for the player ("The track is full"); the alert queue shows them.
    void ShowAlert(const std::string& text);
    std::vector<std::string> alerts;

    // Table queries.
    std::map<int, std::vector<const CfgSystemUnlock*>> UnlockData();
    const CfgSystemUnlock* SystemUnlockData(int level);
    std::vector<const CfgGuideHelp*> SystemUnlock(int level);
    std::vector<const CfgGuideHelp*> GetGuideData(int guideId);
    int OnLevelInfo(int level);
    int OnLevelInfoRun(int level);
    // Whether the track has room at player level `level`.
    bool IsFullHero(int level);
    // The parked vehicles' coins a second (BoardModel::ParkedIncomePerSecond).
    Core::Utils::AlphasInt GetAllEarningsNum();

  private:
};

} // namespace Com::Orvane::Scripts::Module::MainPage
