#pragma once

namespace engine {

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic
};

// The eased share of the way at time share t in [0, 1]; 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

} // namespace engine
