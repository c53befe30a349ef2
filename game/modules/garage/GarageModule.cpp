/*
 * Makes the garage window known to the view system by type.
 */
#include "game/modules/garage/GarageModule.h"

#include "game/modules/garage/GarageView.h"
#include "game/ui/ViewType.h"

void RegisterGarageModule()
{
    Com::Orvane::Core::RegisterView<Com::Orvane::Scripts::Module::Garage::GarageView>();
}
