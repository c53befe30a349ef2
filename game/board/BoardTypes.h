#pragma once
// The board's components and the commands that start its controllers. Called from the game's register list.
void RegisterBoardTypes();
