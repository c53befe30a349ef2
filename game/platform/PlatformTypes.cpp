/*
 * Makes the ad manager known to the component registry, under its TypeName() string.
 */
#include "game/platform/PlatformTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/platform/MobileAdManager.h"

using namespace Com::Orvane::Core;

void RegisterPlatformTypes()
{
    engine::ComponentRegistry::Register<MobileAdManager>("MobileAdManager");
}
