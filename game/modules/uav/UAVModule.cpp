/*
 * Registers the drone command's type with the command factory under the name "UAVCommand".
 */
#include "game/modules/uav/UAVModule.h"

#include "game/core/Controller.h"
#include "game/modules/uav/UAVCommand.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::UAV;

void RegisterUAVModule()
{
    CommandFactory::Register(CommandType::Of<UAVCommand>("UAVCommand"));
}
