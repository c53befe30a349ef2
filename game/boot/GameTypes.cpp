/*
 * Registers the types that the game creates from their names. Control runs once down a single
 * function: the engine's own types, then the core, art, UI, platform and board types, then the
 * feature modules, and last the component that starts the game. The entries themselves come from
 * the register functions called here; this function fixes the list and its order.
 */
#include "game/boot/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/art/ArtTypes.h"
#include "game/board/BoardTypes.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/CoreTypes.h"
#include "game/modules/alertpopup/AlertPopupModule.h"
#include "game/modules/currency/CurrencyModule.h"
#include "game/modules/dropitem/DropItemModule.h"
#include "game/modules/email/EmailModule.h"
#include "game/modules/gain/GainModule.h"
#include "game/modules/guide/GuideModule.h"
#include "game/modules/infomationpage/InfomationPageModule.h"
#include "game/modules/jump/JumpModule.h"
#include "game/modules/levelup/LevelUpModule.h"
#include "game/modules/loading/LoadingModule.h"
#include "game/modules/mainpage/MainPageModule.h"
#include "game/modules/network/NetworkModule.h"
#include "game/modules/offline/OfflineModule.h"
#include "game/modules/rank/RankModule.h"
#include "game/modules/redpoint/RedPointModule.h"
#include "game/modules/reward/RewardModule.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/speedup/SpeedUpModule.h"
#include "game/modules/task/TaskModule.h"
#include "game/modules/timeprop/TimePropModule.h"
#include "game/modules/turntable/TurntableModule.h"
#include "game/modules/uav/UAVModule.h"
#include "game/modules/ufogift/UFOGiftModule.h"
#include "game/modules/unlockhero/UnlockHeroModule.h"
#include "game/platform/PlatformTypes.h"
#include "game/ui/UiTypes.h"

// Has to run before a name is looked up: SystemBootStrap::Start, for one, opens the loading screen
// by its type name.
void RegisterGameTypes()
{
    engine::RegisterEngineTypes();
    // The game's subsystems, then one line per feature module (a new module adds its line here).
    RegisterCoreTypes();
    RegisterArtTypes();
    RegisterUiTypes();
    RegisterPlatformTypes();
    RegisterBoardTypes();
    // A plain call gives the linker a reference to the module's code, so it is pulled in even from
    // a static library, where an unreferenced object would be left out.
    RegisterLoadingModule();
    RegisterMainPageModule();
    RegisterLevelUpModule();
    RegisterAlertPopupModule();
    RegisterRedPointModule();
    RegisterRewardModule();
    RegisterDropItemModule();
    RegisterOfflineModule();
    RegisterSpeedUpModule();
    RegisterShopModule();
    RegisterJumpModule();
    RegisterRankModule();
    RegisterInfomationPageModule();
    RegisterTaskModule();
    RegisterTurntableModule();
    RegisterGuideModule();
    RegisterUFOGiftModule();
    RegisterUAVModule();
    RegisterEmailModule();
    RegisterNetworkModule();
    RegisterGainModule();
    RegisterTimePropModule();
    RegisterCurrencyModule();
    RegisterUnlockHeroModule();
    // Registered directly, under the same text that SystemBootStrap::TypeName() returns; keep the
    // two alike.
    engine::ComponentRegistry::Register<Com::Orvane::Core::SystemBootStrap>("SystemBootStrap");
}
