#include "game/modules/a/A.h"
