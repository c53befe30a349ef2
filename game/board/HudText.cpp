#include "game/board/HudText.h"
