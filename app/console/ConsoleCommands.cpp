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
    RegisterSaveCommands();
    RegisterNetCommands();
    RegisterHotkeyCommands();
    RegisterNotationCommands();
    RegisterGuideCommands();
}

} // namespace lapmerge
