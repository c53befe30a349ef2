/*
 * Gives the console its commands and state fields by calling each feature's register function in
 * turn. Nothing here finds a feature by itself: one whose call is left out still compiles, but its
 * commands and fields are absent.
 */
#include "app/console/ConsoleCommands.h"

namespace lapmerge {

void RegisterConsoleCommands()
{
    RegisterBuiltinCommands();
    RegisterInputCommands();
    RegisterBoardCommands();
    RegisterUiCommands();
    RegisterPlayerCommands();
    RegisterMainPageCommands();
    RegisterAlertCommands();
    RegisterAdCommands();
    RegisterBackKeyCommands();
    RegisterRewardCommands();
    RegisterShopCommands();
    RegisterSaveCommands();
    RegisterNetCommands();
    RegisterHotkeyCommands();
    RegisterNotationCommands();
    RegisterProgressCommands();
    RegisterGuideCommands();
    RegisterDroneCommands();
    RegisterBoostCommands();
    RegisterCurrencyCommands();
    RegisterStatsCommands();
    RegisterModuleCommands();
}

} // namespace lapmerge
