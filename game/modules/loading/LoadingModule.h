#pragma once
// The loading module: its view. Called from the game's register list.
void RegisterLoadingModule();
