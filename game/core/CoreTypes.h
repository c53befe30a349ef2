#pragma once
// The core's component types (timers, routine host, frame counter, ...). Called from the game's register
// list.
void RegisterCoreTypes();
