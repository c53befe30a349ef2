#pragma once
// The console's commands and state fields, registered explicitly at start. Each feature's console
// file has one register function; RegisterConsoleCommands calls them all, one line each (a new
// file adds its line there). Calling it again changes nothing.
namespace lapmerge {

void RegisterConsoleCommands();

void RegisterBuiltinCommands();
void RegisterInputCommands();
void RegisterBoardCommands();
void RegisterUiCommands();
void RegisterPlayerCommands();
void RegisterMainPageCommands();
void RegisterAlertCommands();
void RegisterAdCommands();
void RegisterBackKeyCommands();
void RegisterRewardCommands();
void RegisterShopCommands();
void RegisterSaveCommands();
void RegisterNetCommands();
void RegisterHotkeyCommands();
void RegisterNotationCommands();
void RegisterProgressCommands();
void RegisterGuideCommands();
void RegisterDroneCommands();
void RegisterBoostCommands();
void RegisterCurrencyCommands();
void RegisterStatsCommands();
// The state fields of the module table's rows.
void RegisterModuleCommands();

} // namespace lapmerge
