#pragma once
// The alert module: its view and the panel's plate sprite. Called from the game's register list.
void RegisterAlertPopupModule();
