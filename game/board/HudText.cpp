#include "game/board/HudText.h"

#include "engine/resources/ComponentRegistry.h"

LAPMERGE_REGISTER_COMPONENT(HudText)
