#include "game/player/Model.h"
#include <SDL2/SDL.h>
