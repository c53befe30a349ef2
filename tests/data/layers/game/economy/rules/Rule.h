#pragma once
// Breaks the sub-layer rule on purpose: the economy's table rules sit below config.
#include "game/config/Table.h"
