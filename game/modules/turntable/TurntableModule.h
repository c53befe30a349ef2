#pragma once
// The lucky wheel module: its facade, its popup and the popup's refill clock. Called from the game's
// register list.
void RegisterTurntableModule();
