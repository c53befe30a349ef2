#include "game/core/Event.h"
