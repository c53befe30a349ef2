#pragma once
// The generated art: its components and the painter of every "Images/" sprite. Called from the game's
// register list.
void RegisterArtTypes();
