#pragma once
// The drones in the console: `tap drone` and the "drone" field of state.
#include <string>

namespace lapmerge {

// Taps the drone in the sky at its screen point; an error text when no drone flies or it is out of
// the picture.
std::string TapDrone();

} // namespace lapmerge
