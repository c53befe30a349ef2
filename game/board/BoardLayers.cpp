/*
 * Gives the board's four layer numbers their names in the engine's layer table.
 */
#include "game/board/BoardLayers.h"

#include "engine/scene/Layers.h"

void BoardLayers::Register()
{
    engine::Layers::SetName(Hero, "Hero");
    engine::Layers::SetName(Park, "Park");
    engine::Layers::SetName(Model, "Model");
    engine::Layers::SetName(Scenery, "Scenery");
}
