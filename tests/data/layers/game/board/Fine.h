#include "game/boot/Boot.h"
#include "game/ui/View.h"
