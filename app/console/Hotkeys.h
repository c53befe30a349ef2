#pragma once
// The desktop's hotkeys: B buys, M merges every pair on the apron, S opens the speed-up, Escape goes
// back, F1 or ? shows the help overlay. The window presses them, and so does the console's
// "key NAME". F11 (full screen) and F12 (screenshot) belong to the window alone.
#include <string>

namespace engine {
class World;
}

namespace lapmerge {

struct HotkeyResult
{
    std::string did;   // what the key did ("bought", "merged 2 pairs", "help shown")
    std::string error; // why it did nothing, as the player would be told
};

// Keys are named "B", "M", "S", "Escape", "F1" and "?"; letters in either case.
HotkeyResult PressHotkey(engine::World& world, const std::string& key);

// Closes the help overlay; false when it was not shown.
bool CloseHotkeyHelp(engine::World& world);
bool IsHotkeyHelpShown(engine::World& world);

} // namespace lapmerge
