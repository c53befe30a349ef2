#pragma once
// Brings every saved value the player model reads back into the domain the game can reach, before
// the game reads it: a tampered or damaged save plays on with the nearest sane value instead of
// hanging or breaking a rule. Each value put right gives one log line.
#include <optional>
#include <string>

namespace Com::Orvane::Scripts::Module::Player {

struct ValueRange
{
    double min;
    double max;
};

class SavedValueCheck
{
  public:
    // Checks the save of the current world; returns how many values were put right.
    static int Run();
    // The range of a numeric property of the player model (console and load path alike), if it has one.
    static std::optional<ValueRange> RangeOf(const std::string& property);
};

} // namespace Com::Orvane::Scripts::Module::Player
