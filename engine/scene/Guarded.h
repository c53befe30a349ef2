#pragma once
// No exception crosses a frame: a component callback that throws is logged and the frame goes on.
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <exception>

namespace engine::detail {

template <typename Fn> void Guarded(Component& c, const char* phase, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        Log::Errorf("ENGINE: {} of {} on '{}' threw: {}", phase, c.TypeName(), c.Name(), e.what());
    }
}

} // namespace engine::detail
