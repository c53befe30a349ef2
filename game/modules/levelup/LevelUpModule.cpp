/*
 * Registers the level-up window as a view and its list cell as a component, under the same string
 * the cell's TypeName returns.
 */
#include "game/modules/levelup/LevelUpModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/levelup/LevelUpRewardAreaItemView.h"
#include "game/modules/levelup/LevelUpView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::LevelUp;

void RegisterLevelUpModule()
{
    RegisterView<LevelUpView>();
    engine::ComponentRegistry::Register<LevelUpRewardAreaItemView>("LevelUpRewardAreaItemView");
}
