#pragma once
// Everything the game creates by name (components, views, commands, facades, generated sprites),
// registered explicitly at start instead of by static initialisers, so the libraries link
// normally. The app, the tests and the benchmarks call it once before the first world is built;
// calling it again changes nothing.
void RegisterGameTypes();
