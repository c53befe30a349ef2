#pragma once
// The UI framework's widget and screen-fitting components. Called from the game's register list.
void RegisterUiTypes();
