#pragma once
// The level-up module: its facade. Called from the game's register list.
void RegisterLevelUpModule();
