#pragma once
// Breaks the sub-layer rule on purpose: the rewards sit below the feature modules.
#include "game/modules/a/A.h"
