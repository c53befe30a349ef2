#pragma once
// The task module: its facade, its window and the window's cell. Called from the game's register list.
void RegisterTaskModule();
