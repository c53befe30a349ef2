#pragma once
// The back key (Escape on the desktop): closes the open window drawn over all the others through
// the view framework, as a phone's back key would.
#include <string>

namespace engine {
class World;
}

namespace lapmerge {

// Closes the topmost open window by a ViewEvent.CLOSE; the short name of its view, or empty when
// no window is open. Screens that are the game itself (the main page, the loading screen and the
// other views that never count as open), views put away on the hidden layer, and the tutorial
// (which closes itself when its steps are done) are never closed this way.
std::string CloseTopmostView(engine::World& world);

} // namespace lapmerge
