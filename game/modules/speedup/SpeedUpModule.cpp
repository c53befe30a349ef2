/*
 * Registers the speed-up screen with the view system through one free function.
 */
#include "game/modules/speedup/SpeedUpModule.h"

#include "game/modules/speedup/SpeedUpView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::SpeedUp;

void RegisterSpeedUpModule()
{
    RegisterView<SpeedUpView>();
}
