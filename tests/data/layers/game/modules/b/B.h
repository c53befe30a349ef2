#include "game/core/Upward.h"
#include "game/modules/a/A.h"
