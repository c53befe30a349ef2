#pragma once
// Coins that fly from a point of the screen to the gold counter (a sale pays them): a few coin
// sprites, staggered, each on an arc that ends on the counter, gone when they arrive.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class CoinFlight : public engine::Component
{
  public:
    static constexpr float Seconds = 0.6f;
    static constexpr int Coins = 6;

    const char* TypeName() const override { return "CoinFlight"; }
    void Update() override;

    // Sends the coins from a screen point (pixels, y up) to the gold counter; false when there is
    // no counter on a canvas to fly to.
    static bool Fly(glm::vec2 fromScreen);

    glm::vec2 from{0.0f}, to{0.0f};
    float delay = 0.0f;
    float age = 0.0f;
};
