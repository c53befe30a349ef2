#pragma once
// The sprites the game names under "Images/", painted by code so that each reads as what it
// stands for: coins are golden discs, diamonds blue gems, locked things padlocks, buttons rounded
// plates in their state's colour, vehicle pictures the side view of that level's vehicle. They
// register with the sprite library for the "Images/" prefix at start-up.
#include "engine/render/Image.h"

#include <optional>
#include <string>

class SpriteArt
{
  public:
    enum class Kind
    {
        Coin,
        Diamond,
        DiamondDim,
        Padlock,
        Button,
        Speed,
        Vehicle,
        EquipmentRunway,
        EquipmentDiscount,
        Trophy,
        Medal,
        Avatar,
        Park,
        Runway,
        Clock,
        GiftBox,
        Multiplier,
        MergeAll,
        Banknote,
        ShopBag,
        Checklist,
        Wheel,
        Envelope,
        WheelDisc,
        WheelGlow,
        WheelPointer,
        Finger,
        Hand,
        Ring,
        // White, for a widget's own colour to tint: a switch's pill track, its round knob.
        SwitchTrack,
        Knob,
    };

    // What a path shows, or nullopt for a path outside what the game names.
    static std::optional<Kind> Classify(const std::string& path);
    static std::optional<engine::render::Image> Paint(const std::string& path);
};
