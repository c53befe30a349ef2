#pragma once
// A player's hands on the board: taps and drags at the screen points of slots, boxes and the bin,
// and the buy button's event. The console's board commands and the bot both act through these.
#include "app/console/GameRun.h"
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

class CarBox;

namespace lapmerge {

class BotPlayer
{
  public:
    // Screen point of slot N, of the box standing in it, of the recycle bin.
    static std::optional<glm::vec2> SlotPoint(uint32_t id);
    static std::optional<glm::vec2> BoxPoint(uint32_t id);
    static std::optional<glm::vec2> BinPoint();
    static CarBox* BoxIn(uint32_t id);

    // Feed the gestures; they play out over the next frames (a drag takes 0.2 s).
    static void Tap(glm::vec2 p);
    static void Drag(glm::vec2 from, glm::vec2 to);

    // The buy button: the free-slot check, then the buy event at the cached price, and the price
    // growth that follows a purchase. An error text when nothing was bought.
    static std::string Buy(int level);
    static Com::Orvane::Core::Utils::AlphasInt Price(int level);
};

// The bot's rhythm in frames of 1/60 s: a gesture's frames after it acts (a drag takes 0.2 s),
// the wait before the next look when it did nothing (twice a second).
constexpr int kGestureFrames = 18;
constexpr int kLookFrames = 30;

// The bot's decisions one at a time, for other drivers of the game (the economy simulator).
class BotMind
{
  public:
    BotMind();
    ~BotMind();
    BotMind(const BotMind&) = delete;
    BotMind& operator=(const BotMind&) = delete;
    // One look at the game: true when it tapped or dragged (the gesture needs its frames).
    bool Act();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// lapmerge --headless --bot --hours H [--report FILE.csv]
int RunBot(GameRun& run, double hours, const std::string& reportPath);

} // namespace lapmerge
