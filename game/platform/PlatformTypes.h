#pragma once
// The platform bridge's components. Called from the game's register list.
void RegisterPlatformTypes();
