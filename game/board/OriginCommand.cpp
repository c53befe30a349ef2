#include "game/board/OriginCommand.h"

LAPMERGE_REGISTER_COMMAND(OriginCommand)
