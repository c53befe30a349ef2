/*
 * Registers the unlock view and names the layer its models are drawn on.
 */
#include "game/modules/unlockhero/UnlockHeroModule.h"

#include "engine/scene/Layers.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::UnlockHero;

void RegisterUnlockHeroModule()
{
    RegisterView<UnlockHeroView>();
    // The view puts its models and effects on this layer by name, so both spellings must match.
    engine::Layers::SetName(UnlockHeroView::ModelLayer, "UI3DModel");
}
