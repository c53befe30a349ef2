#pragma once
// The board's named layers. The engine knows only its built-in ones; the board names its own once,
// before the first template that uses them is built (from TarmacCommand, the first board command).
class BoardLayers
{
  public:
    static constexpr int Hero = 8;
    static constexpr int Park = 9;
    static constexpr int Model = 10;
    // The lap's tarmac and scenery and the grass: drawn by the track camera only.
    static constexpr int Scenery = 11;
    static void Register();
};
