#pragma once
// The save carried through the clipboard, as `lapmerge save export` and `lapmerge save import` carry
// it through a file: the same text, the same checks and the same answers. A good import takes effect
// in a new run on the save (the running game would otherwise write its own state over it at quit);
// the current save is backed up just before it is replaced.
#include <string>

namespace Com::Orvane::Core {

class SaveClipboard
{
  public:
    // The version of what the game keeps in its save; raised whenever a saved value changes meaning,
    // so that an older game refuses a save it would misread.
    static constexpr int GameSaveVersion = 1;

    struct Result
    {
        bool ok = false;
        std::string message; // what the player is told
    };

    // The whole save as export text, handed to the clipboard.
    static Result Export();
    // Checks the clipboard's text; a damaged, foreign or newer text changes nothing. A good one asks
    // for the relaunch that puts it in place.
    static Result Import();
};

} // namespace Com::Orvane::Core
