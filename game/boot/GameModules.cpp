/*
 * Holds the table of feature modules and the two passes that act on it. RegisterGameModules fills
 * the registries for types, facades, button routes and saved-number domains, which needs no hook
 * to have run. InstallGameModules then calls the hooks, which reach into live objects and so
 * belong to the current world. Both passes walk the same table from top to bottom, so moving a row
 * changes its place in the facade order and in the hook order alike.
 */
#include "game/boot/GameModules.h"

#include "game/core/Facade.h"
#include "game/modules/alertpopup/AlertPopupModule.h"
#include "game/modules/currency/CurrencyModule.h"
#include "game/modules/currency/CurrencyView.h"
#include "game/modules/currency/DiamondView.h"
#include "game/modules/dropitem/DropItemModule.h"
#include "game/modules/email/EmailDefinition.h"
#include "game/modules/email/EmailModule.h"
#include "game/modules/email/EmailView.h"
#include "game/modules/gain/GainModule.h"
#include "game/modules/gain/GainView.h"
#include "game/modules/garage/GarageModel.h"
#include "game/modules/garage/GarageModule.h"
#include "game/modules/garage/GarageView.h"
#include "game/modules/guide/GuideModule.h"
#include "game/modules/informationpage/InformationPageModule.h"
#include "game/modules/informationpage/InformationPageView.h"
#include "game/modules/jump/JumpDefinition.h"
#include "game/modules/jump/JumpModule.h"
#include "game/modules/levelup/LevelUpFacade.h"
#include "game/modules/levelup/LevelUpModule.h"
#include "game/modules/loading/LoadingModule.h"
#include "game/modules/mainpage/MainPageFacade.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/MainPageModule.h"
#include "game/modules/network/NetworkModule.h"
#include "game/modules/network/NetworkPanelView.h"
#include "game/modules/offline/OfflineModule.h"
#include "game/modules/rank/RankModule.h"
#include "game/modules/rank/RankView.h"
#include "game/modules/redpoint/RedPointModule.h"
#include "game/modules/reward/RewardModule.h"
#include "game/modules/shop/ShopFacade.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/shop/ShopView.h"
#include "game/modules/speedup/SpeedUpModule.h"
#include "game/modules/speedup/SpeedUpView.h"
#include "game/modules/task/TaskFacade.h"
#include "game/modules/task/TaskModel.h"
#include "game/modules/task/TaskModule.h"
#include "game/modules/task/TaskView.h"
#include "game/modules/timeprop/TimePropModule.h"
#include "game/modules/timeprop/TimePropView.h"
#include "game/modules/turntable/TurntableFacade.h"
#include "game/modules/turntable/TurntableModule.h"
#include "game/modules/turntable/TurntableView.h"
#include "game/modules/uav/UAVModule.h"
#include "game/modules/ufogift/UFOGiftModule.h"
#include "game/modules/unlockhero/UnlockHeroFacade.h"
#include "game/modules/unlockhero/UnlockHeroModule.h"
#include "game/persistence/DataSyncManager.h"

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Com::Orvane::Core::FacadeRegistry;

} // namespace

// The table is built on the first call and the same vector is returned from then on, so references
// to its rows stay good while the program runs. A field that a row leaves out keeps its default, a
// null pointer or an empty list, which is why the passes below test each pointer before calling
// it. The named fields must stand in the order GameModule declares them, or the row does not
// compile. SeenDomain is called while the table is built, whereas State is only stored as a
// pointer for a later call.
const std::vector<GameModule>& GameModules()
{
    // A button's id is its row of the unlock table (NewConfigs/SystemUnlock.txt), which says when
    // and where on the main page it shows; 101 and up are the top bar's own.
    static const std::vector<GameModule> modules = {
        // The first six start their facades, in this order: the main page's brings up the board.
        {.folder = "mainpage",
         .registerTypes = RegisterMainPageModule,
         .facade = FacadeRegistry::Start<Module::MainPage::MainPageFacade>,
         .install = Module::MainPage::MainPageModel::Install,
         .buttons = {{101, "BuyButton", ""}}},
        {.folder = "shop",
         .registerTypes = RegisterShopModule,
         .facade = FacadeRegistry::Start<Module::Shop::ShopFacade>,
         .buttons = {{12, "ShopButton", Module::Shop::ShopView::FullName}}},
        {.folder = "task",
         .registerTypes = RegisterTaskModule,
         .facade = FacadeRegistry::Start<Module::Task::TaskFacade>,
         .install = Module::Task::TaskModel::Install,
         .buttons = {{5, "TaskButton", Module::Task::TaskView::FullName}}},
        {.folder = "turntable",
         .registerTypes = RegisterTurntableModule,
         .facade = FacadeRegistry::Start<Module::Turntable::TurntableFacade>,
         .buttons = {{2, "TurntableButton", Module::Turntable::TurntableView::FullName}}},
        {.folder = "levelup",
         .registerTypes = RegisterLevelUpModule,
         .facade = FacadeRegistry::Start<Module::LevelUp::LevelUpFacade>},
        {.folder = "unlockhero",
         .registerTypes = RegisterUnlockHeroModule,
         .facade = FacadeRegistry::Start<Module::UnlockHero::UnlockHeroFacade>},
        {.folder = "loading", .registerTypes = RegisterLoadingModule},
        {.folder = "alertpopup", .registerTypes = RegisterAlertPopupModule},
        {.folder = "redpoint", .registerTypes = RegisterRedPointModule},
        {.folder = "reward", .registerTypes = RegisterRewardModule},
        {.folder = "dropitem", .registerTypes = RegisterDropItemModule},
        {.folder = "offline", .registerTypes = RegisterOfflineModule},
        {.folder = "speedup",
         .registerTypes = RegisterSpeedUpModule,
         .buttons = {{10, "SpeedButton", Module::SpeedUp::SpeedUpView::FullName}}},
        {.folder = "jump",
         .registerTypes = RegisterJumpModule,
         .install = Module::Jump::JumpDefinition::Install},
        {.folder = "rank",
         .registerTypes = RegisterRankModule,
         .buttons = {{1, "RankButton", Module::Rank::RankView::FullName}}},
        {.folder = "infomationpage",
         .registerTypes = RegisterInformationPageModule,
         .buttons = {{103, "RoleButton", Module::InformationPage::InformationPageView::FullName}}},
        {.folder = "guide", .registerTypes = RegisterGuideModule},
        {.folder = "ufogift", .registerTypes = RegisterUFOGiftModule},
        {.folder = "uav", .registerTypes = RegisterUAVModule},
        // The sync driver sits below the mail module: the mail hands it its check.
        {.folder = "email",
         .registerTypes = RegisterEmailModule,
         .install =
             [] {
                 // The hook only stores the check; no mail is polled at this point.
                 // EmailDefinition is looked up each time the check runs, so nothing is held from
                 // the moment of installing. Neither lambda captures anything, and the outer one
                 // must not, because install is a plain function pointer.
                 Com::Orvane::Core::DataSyncManager::Instance().mailCheck = [] {
                     Module::Email::EmailDefinition::Instance().PollingMail();
                 };
             },
         .buttons = {{7, "EmailButton", Module::Email::EmailView::FullName}}},
        // The no-network warning sits over every window, and only where a server is set.
        {.folder = "network",
         .registerTypes = RegisterNetworkModule,
         .install = Module::Network::NetworkPanelView::Install},
        {.folder = "gain",
         .registerTypes = RegisterGainModule,
         .buttons = {{6, "GainUpButton", Module::Gain::GainView::FullName}}},
        // The big coin is a way to coins in hand: the time props, which pay hours of income at once.
        {.folder = "timeprop",
         .registerTypes = RegisterTimePropModule,
         .buttons = {{3, "TimeButton", Module::TimeProp::TimePropView::FullName},
                     {11, "BigCoinButton", Module::TimeProp::TimePropView::FullName}}},
        {.folder = "currency",
         .registerTypes = RegisterCurrencyModule,
         .buttons = {{8, "CurrencyButton", Module::Currency::CurrencyView::FullName},
                     {102, "DiamondButton", Module::Currency::DiamondView::FullName}}},
        // The template for a new screen: one folder and this row (README, "A new screen").
        {.folder = "garage",
         .registerTypes = RegisterGarageModule,
         .install = Module::Garage::GarageModel::Install,
         .buttons = {{13, "GarageButton", Module::Garage::GarageView::FullName}},
         .savedValues = {Module::Garage::GarageModel::SeenDomain()},
         .state = {{"garage", Module::Garage::GarageModel::State}}},
    };
    return modules;
}

// Takes each row through all four steps before the next row starts, so a module's types are
// registered before its own facade, routes and domains are handed over. A row must therefore not
// count on the types of a row below it while it registers.
void RegisterGameModules()
{
    for (const auto& m : GameModules())
    {
        if (m.registerTypes)
        {
            m.registerTypes();
        }
        // Most rows have no facade, and a null start function must not reach the registry.
        if (m.facade)
        {
            // Hands over the start function without calling it, so no facade is created here. The
            // order of these calls is the order of the rows, from the main page down to
            // unlockhero.
            FacadeRegistry::Add(m.facade);
        }
        // A row may bring several buttons, and each gets a route of its own: the timeprop row adds
        // ids 3 and 11, both opening the same view. Rows without buttons pass through with an
        // empty list.
        for (const auto& b : m.buttons)
        {
            Module::MainPage::MainPageCommand::AddRoute(b);
        }
        // A module that saves numbers of its own has to list their domains in its row, since this
        // loop is what passes them to the save check. For the garage row it runs once.
        for (const auto& d : m.savedValues)
        {
            Module::Player::SavedValueCheck::AddDomain(d);
        }
    }
}

// Kept apart from the registration because hooks work on the objects of the current world and must
// run again for each new one, while the registries are filled once. The bootstrap calls this after
// the track's own listeners are in place and before the sync driver's Init, so the mail check is
// already set when that driver starts up.
void InstallGameModules()
{
    for (const auto& m : GameModules())
    {
        // Rows without a hook are skipped; the others run in table order, so the main page's hook
        // comes first and the garage's last. A hook may build on what a row above it has set up,
        // but not on a row below.
        if (m.install)
        {
            m.install();
        }
    }
}
