/*
 * Fills two separate registries in one call: component classes go to the component registry and
 * command classes to the command factory, each under a text name. It creates no component, runs no
 * command and touches no board state. The two kinds of entry are interleaved, and a new class must
 * go to the registry that matches its kind.
 */
#include "game/board/BoardTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/board/BattlePlate.h"
#include "game/board/CameraClipPlane.h"
#include "game/board/CameraManager.h"
#include "game/board/CameraUtils.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/CarScoreCommon.h"
#include "game/board/DeleteCarItem.h"
#include "game/board/DriftingPoint.h"
#include "game/board/EffectAction.h"
#include "game/board/ExpStar.h"
#include "game/board/HudText.h"
#include "game/board/InitCarCommand.h"
#include "game/board/ModelLook.h"
#include "game/board/OriginCommand.h"
#include "game/board/ParkItem.h"
#include "game/board/ParkLotsCommand.h"
#include "game/board/TarmacCommand.h"
#include "game/core/Controller.h"

using namespace Com::Orvane::Core;

void RegisterBoardTypes()
{
    // A command is wrapped in a CommandType first, while a component goes to its registry by
    // template argument and name.
    CommandFactory::Register(CommandType::Of<OriginCommand>("OriginCommand"));
    // The name is a plain string, so the compiler does not check it against the class. CarBox
    // returns this same text from TypeName(), as do CameraClipPlane, CameraManager and CameraUtils
    // for theirs; a rename has to change both places to keep them equal.
    engine::ComponentRegistry::Register<CarBox>("CarBox");
    engine::ComponentRegistry::Register<ExpStar>("ExpStar");
    engine::ComponentRegistry::Register<CarRoadController>("CarRoadController");
    engine::ComponentRegistry::Register<CameraClipPlane>("CameraClipPlane");
    engine::ComponentRegistry::Register<CameraManager>("CameraManager");
    CommandFactory::Register(CommandType::Of<InitCarCommand>("InitCarCommand"));
    engine::ComponentRegistry::Register<DeleteCarItem>("DeleteCarItem");
    engine::ComponentRegistry::Register<CarScoreCommon>("CarScoreCommon");
    engine::ComponentRegistry::Register<ParkItem>("ParkItem");
    engine::ComponentRegistry::Register<CarParkController>("CarParkController");
    engine::ComponentRegistry::Register<DriftingPoint>("DriftingPoint");
    engine::ComponentRegistry::Register<EffectAction>("EffectAction");
    engine::ComponentRegistry::Register<BattlePlate>("BattlePlate");
    engine::ComponentRegistry::Register<CameraUtils>("CameraUtils");
    CommandFactory::Register(CommandType::Of<ParkLotsCommand>("ParkLotsCommand"));
    engine::ComponentRegistry::Register<HudText>("HudText");
    CommandFactory::Register(CommandType::Of<TarmacCommand>("TarmacCommand"));
    engine::ComponentRegistry::Register<ModelLook>("ModelLook");
}
