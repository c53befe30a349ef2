#include "game/boot/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/art/ArtTypes.h"
#include "game/board/BoardTypes.h"
#include "game/boot/GameModules.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/CoreTypes.h"
#include "game/platform/PlatformTypes.h"
#include "game/ui/UiTypes.h"

void RegisterGameTypes()
{
    engine::RegisterEngineTypes();
    // The game's subsystems, then the feature modules from their table (a new module adds its row
    // to GameModules in game/boot/GameModules.cpp).
    RegisterCoreTypes();
    RegisterArtTypes();
    RegisterUiTypes();
    RegisterPlatformTypes();
    RegisterBoardTypes();
    RegisterGameModules();
    engine::ComponentRegistry::Register<Com::Orvane::Core::SystemBootStrap>("SystemBootStrap");
}
