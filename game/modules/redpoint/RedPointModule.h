#pragma once
// The red point module: its badge and the badge's plate sprite. Called from the game's register list.
void RegisterRedPointModule();
