/*
 * Makes the speed-up popup known to the view registry, and its facade to the facade registry under
 * a name.
 */
#include "game/modules/speedup/SpeedUpModule.h"

#include "game/core/Facade.h"
#include "game/modules/speedup/SpeedUpFacade.h"
#include "game/modules/speedup/SpeedUpView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::SpeedUp;

void RegisterSpeedUpModule()
{
    RegisterView<SpeedUpView>();
    FacadeRegistry::Register<SpeedUpFacade>("SpeedUpFacade");
}
