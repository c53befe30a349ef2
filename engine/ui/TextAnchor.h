#pragma once
// Where content sits inside a rectangle: three rows by three columns.
namespace engine::ui {

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (x) and down from the top (y).
inline float AnchorFractionX(TextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float AnchorFractionY(TextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}
TextAnchor ParseTextAnchor(const char* text, TextAnchor fallback);

} // namespace engine::ui
