#pragma once
// The ten UI layers, bottom to top, and the view vocabulary enums.
#include <string>

namespace Com::Orvane::Core {

enum class LayerEnum : int
{
    BackGround = 0,
    BackGroundUI = 1,
    Model = 2,
    MainWindow = 3,
    Menu = 4,
    Top = 5,
    PopUp = 6,
    Tip = 7,
    Mask = 8,
    Hidden = 9
};
constexpr int LayerCount = 10;
std::string LayerName(LayerEnum layer);

enum class ViewMoveEnum
{
    None = 0,
    BottomTo = 1,
    TopTo = 2,
    LeftTo = 3,
    RightTo = 4
};

enum class ViewOperationEnum
{
    CloseAll = 0,
    Open = 1,
    Close = 2,
    Null = 3
};

} // namespace Com::Orvane::Core
