#include "game/modules/levelup/LevelUpModule.h"

#include "game/core/Facade.h"
#include "game/modules/levelup/LevelUpFacade.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::LevelUp;

void RegisterLevelUpModule()
{
    FacadeRegistry::Register<LevelUpFacade>("LevelUpFacade");
}
