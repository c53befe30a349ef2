/*
 * Registers UFOGiftView as a view type, the module's only set-up step.
 */
#include "game/modules/ufogift/UFOGiftModule.h"

#include "game/modules/ufogift/UFOGiftView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::UFOGift;

void RegisterUFOGiftModule()
{
    RegisterView<UFOGiftView>();
}
