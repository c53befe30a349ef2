#include "game/board/Fine.h"
