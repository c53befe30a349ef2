/*
 * Carries out the page's actions (buying a vehicle, merging every pair) and passes its table and
 * board queries on to SystemUnlocks, the level table and BoardModel. What it keeps itself is the
 * list of recent alert texts: Install feeds the board's alerts into the same ShowAlert that the
 * actions use. A refused action leaves early, before a purchase is counted or a pair merged.
 */
#include "game/modules/mainpage/MainPageModel.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardGuide.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/platform/PurchaseInterstitial.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/player/SystemUnlocks.h"
#include "game/ui/AudioManager.h"

#include <cmath>

namespace Com::Orvane::Scripts::Module::MainPage {

using Player::PlayerInfoModel;

MainPageModel& MainPageModel::Instance()
{
    return engine::World::Current().Get<MainPageModel>();
}

void MainPageModel::Install()
{
    // The lambda looks the model up when an alert arrives instead of holding a pointer taken at
    // Install.
    BoardModel::Instance().OnAlert.Add(engine::Listener<const std::string&>::Tagged(
        &BoardModel::Instance(), "main-page-alert",
        [](const std::string& text) { Instance().ShowAlert(text); }));
}

bool MainPageModel::IsMergeAllOpen()
{
    return PlayerInfoModel::Instance().RoleLevel() >= MergeAllLevel;
}

// The tests run in the order level, guide, pairs, and the merging happens inside the last
// condition, so merely reaching that test can change the board. At level 2 `error` ends in 3 and
// is shown whatever `alert` says; with no pair to merge it is shown only when `alert` is true. On
// success `error` is left untouched.
int MainPageModel::MergeAll(std::string& error, bool alert)
{
    auto& lang = Core::LanguageManager::Instance();
    if (!IsMergeAllOpen())
    {
        error = lang.Text("alert_merge_all_level") + " " + std::to_string(MergeAllLevel);
        ShowAlert(error);
        return 0;
    }
    if (BoardGuide::IsFirstGuideRunning())
    {
        error = lang.Text("alert_merge_all_guide");
    }
    else if (int merges = CarParkController::MergeEveryPair(); merges > 0)
    {
        return merges;
    }
    else
    {
        error = lang.Text("alert_no_pair");
    }
    if (alert)
    {
        ShowAlert(error);
    }
    return 0;
}

bool MainPageModel::BuyHero(int level)
{
    auto& audio = Core::AudioManager::Instance();
    // Tested before the event is raised, so with no free slot the board is not asked to place
    // anything.
    if (BoardModel::Instance().freePark.empty())
    {
        ShowAlert(Core::LanguageManager::Instance().Text("alert_no_parking"));
        audio.Play("ClickSound");
        return false;
    }
    // The board has the economy check and take the price as it places the vehicle.
    Shop::ShopEvent e(Shop::ShopEvent::BUYHERO);
    e.Level = level;
    e.MoneyType = 0;
    e.DropType = 0;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
    // The answer comes back in the event object itself, so this relies on the listeners having run
    // by the time DispatchEvent returns.
    if (e.Refused != Economy::Refusal::None)
    {
        ShowAlert(Core::LanguageManager::Instance().Text("alert_no_coins"));
        audio.Play("ClickSound");
        return false;
    }
    auto& purchases = Core::PurchaseInterstitial::Instance();
    // Reached only by an accepted purchase, so refused clicks do not raise the count.
    purchases.SetBuyTimes(purchases.BuyTimes() + 1);
    // Whoever shows a price (the buy button, the shop) takes the new one.
    Core::EventBus::GetDispatcher().DispatchEvent(Shop::ShopEvent(Shop::ShopEvent::CHANGEPRICE));
    audio.Play("BuyCar");
    return true;
}

void MainPageModel::ShowAlert(const std::string& text)
{
    AlertPopup::Alert::Show(text);
    alerts.push_back(text);
    // Only the latest few matter to anyone reading them back.
    if (alerts.size() > 32)
    {
        // Each call adds one text, so dropping one is enough: the 33rd pushes out the first and
        // the list stays at 32.
        alerts.erase(alerts.begin());
    }
}

std::map<int, std::vector<const CfgSystemUnlock*>> MainPageModel::UnlockData()
{
    return Player::SystemUnlocks::UnlockData();
}

const CfgSystemUnlock* MainPageModel::SystemUnlockData(int level)
{
    return Player::SystemUnlocks::SystemUnlockData(level);
}

std::vector<const CfgGuideHelp*> MainPageModel::SystemUnlock(int level)
{
    return Player::SystemUnlocks::SystemUnlock(level);
}

std::vector<const CfgGuideHelp*> MainPageModel::GetGuideData(int guideId)
{
    return Player::SystemUnlocks::GetGuideData(guideId);
}

int MainPageModel::OnLevelInfo(int level)
{
    const auto* row = ::DBConfigManager::Instance().cfgUserLevelMgr().GetConfig(level);
    // A level without a row gives 0, so a caller that divides by the result has to test for it.
    return row ? row->level_up_exp : 0;
}

int MainPageModel::OnLevelInfoRun(int level)
{
    return BoardModel::OnLevelInfoRun(level);
}

bool MainPageModel::IsFullHero(int level)
{
    return BoardModel::IsFullHero(level);
}

Core::Utils::AlphasInt MainPageModel::GetAllEarningsNum()
{
    return BoardModel::ParkedIncomePerSecond();
}

} // namespace Com::Orvane::Scripts::Module::MainPage
