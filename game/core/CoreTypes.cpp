/*
 * Registers the core component classes with the engine's ComponentRegistry, each under a string
 * name.
 */
#include "game/core/CoreTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/core/DontDestoryOnLoad.h"
#include "game/core/DownTimeTools.h"
#include "game/core/ETimer.h"
#include "game/core/FPSM.h"
#include "game/core/RoutineManager.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Core::Utils;

void RegisterCoreTypes()
{
    engine::ComponentRegistry::Register<FPSM>("FPSM");
    // The string repeats the class's own spelling and what its TypeName() returns; change them
    // together.
    engine::ComponentRegistry::Register<DontDestoryOnLoad>("DontDestoryOnLoad");
    engine::ComponentRegistry::Register<DownTimeTools>("DownTimeTools");
    engine::ComponentRegistry::Register<RoutineHost>("RoutineHost");
    engine::ComponentRegistry::Register<ETimerStatus>("ETimerStatus");
    engine::ComponentRegistry::Register<ETimer>("ETimer");
}
