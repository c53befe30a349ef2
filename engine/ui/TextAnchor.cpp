/*
 * Looks up an anchor by its exact, case-sensitive name and returns the fallback when none matches.
 */
#include "engine/ui/TextAnchor.h"
#include <nlohmann/json.hpp>

#include <cstring>

namespace engine::ui {

TextAnchor ParseTextAnchor(const char* text, TextAnchor fallback)
{
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
    {
        if (std::strcmp(text, names[i]) == 0)
        {
            // The names must keep the enum's order: index 6 is LowerLeft.
            return static_cast<TextAnchor>(i);
        }
    }
    return fallback;
}

} // namespace engine::ui
