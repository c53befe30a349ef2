/*
 * Enters the core component classes in the engine's component registry, each under a text name.
 */
#include "game/core/CoreTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/DownTimeTools.h"
#include "game/core/ETimer.h"
#include "game/core/FPSM.h"
#include "game/core/RoutineManager.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Core::Utils;

void RegisterCoreTypes()
{
    engine::ComponentRegistry::Register<FPSM>("FPSM");
    // This spelling equals what DontDestroyOnLoad::TypeName returns; changing one alone would
    // leave the class with two different names.
    engine::ComponentRegistry::Register<DontDestroyOnLoad>("DontDestoryOnLoad");
    engine::ComponentRegistry::Register<DownTimeTools>("DownTimeTools");
    engine::ComponentRegistry::Register<RoutineHost>("RoutineHost");
    engine::ComponentRegistry::Register<ETimerStatus>("ETimerStatus");
    engine::ComponentRegistry::Register<ETimer>("ETimer");
}
