#pragma once
// The level-up module: its facade, its window and the window's cell. Called from the game's register list.
void RegisterLevelUpModule();
