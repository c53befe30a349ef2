/*
 * Registers the unlock facade and view, and names the model layer. The view assigns that layer by
 * the same string, "UI3DModel", so the two must match.
 */
#include "game/modules/unlockhero/UnlockHeroModule.h"

#include "engine/scene/Layers.h"
#include "game/core/Facade.h"
#include "game/modules/unlockhero/UnlockHeroFacade.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::UnlockHero;

void RegisterUnlockHeroModule()
{
    FacadeRegistry::Register<UnlockHeroFacade>("UnlockHeroFacade");
    RegisterView<UnlockHeroView>();
    engine::Layers::SetName(UnlockHeroView::ModelLayer, "UI3DModel");
}
