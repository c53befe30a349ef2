#pragma once
// The main page module: its view, items, command and facade. Called from the game's register list.
void RegisterMainPageModule();
