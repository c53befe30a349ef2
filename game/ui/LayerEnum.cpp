/*
 * Turns a layer into its node name; the names follow the enum's order, and a value outside 0 to 9
 * becomes its decimal text.
 */
#include "game/ui/LayerEnum.h"

namespace Com::Orvane::Core {

std::string LayerName(LayerEnum layer)
{
    static const char* names[] = {"BackGround", "BackGroundUI", "Model", "MainWindow", "Menu",
                                  "Top",        "PopUp",        "Tip",   "Mask",       "Hidlen"};
    int i = static_cast<int>(layer);
    return i >= 0 && i < LayerCount ? names[i] : std::to_string(i);
}

} // namespace Com::Orvane::Core
