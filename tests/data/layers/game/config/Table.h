#pragma once
// The tables may use the economy's table rules below them.
#include "game/economy/rules/Rule.h"
