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

// A saved number's domain: the player-model property it is `set` by, its store key, how it is
// stored, and the range the game can reach (worked out from the tables when asked).
struct SavedValueDomain
{
    const char* property;
    const char* key;
    enum
    {
        Int,
        Long,
        Float
    } kind;
    ValueRange (*range)();
};

class SavedValueCheck
{
  public:
    // Adds the domain of a module's own saved number, checked with the player model's; the start-up
    // adds each module's before the first world is built.
    static void AddDomain(const SavedValueDomain& domain);
    // Checks the save of the current world; returns how many values were put right.
    static int Run();
    // The range of a numeric property of the player model (console and load path alike), if it has one.
    static std::optional<ValueRange> RangeOf(const std::string& property);
    // Vehicles owed after more are added to have, kept within what the apron could ever be owed.
    static int OwedVehicles(int have, int more);

    // The most a boost can hold: a full speed-up reserve (1,800 s) with a reward of as much on top;
    // the income boost's rewards add up, to a week at most.
    static constexpr double kMaxSpeedBoostSeconds = 3600.0;
    static constexpr double kMaxGainBoostSeconds = 7.0 * 86400.0;
};

} // namespace Com::Orvane::Scripts::Module::Player
