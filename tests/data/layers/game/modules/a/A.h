#include "game/modules/b/B.h"
