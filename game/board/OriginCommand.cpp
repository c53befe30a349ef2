#include "game/board/OriginCommand.h"
