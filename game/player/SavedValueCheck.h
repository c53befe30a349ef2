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

// A text the save holds fits its domain when `fits` says so; what it should be, for the log line.
struct TextDomain
{
    bool (*fits)(const std::string& text);
    const char* what;
    // Never shown in a log line.
    bool secret = false;
};

// A saved value's domain: the player-model property it is `set` by, its store key, how it is
// stored, and the range the game can reach (worked out from the tables when asked), or for a text
// what it may hold.
struct SavedValueDomain
{
    const char* property;
    const char* key;
    enum
    {
        Int,
        Long,
        Float,
        Text
    } kind;
    ValueRange (*range)();
    TextDomain text = {};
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
    // Why a text is refused for a property with a text domain (console and load path alike), if it is.
    static std::optional<std::string> TextError(const std::string& property, const std::string& text);
    // Vehicles owed after more are added to have, kept within what the apron could ever be owed.
    static int OwedVehicles(int have, int more);
    // The most vehicles the apron could ever be owed.
    static int MostOwedVehicles();

    // The most one speed-up reward gives (the tables' amounts are 60 to 3,600 s).
    static constexpr double kMaxSpeedRewardSeconds = 3600.0;
    // The most a boost can hold: rewards add up on top of the speed-up's reserve (1,800 s), so the
    // speed boost holds a day at most; the income boost's rewards add up to a week at most.
    static constexpr double kMaxSpeedBoostSeconds = 86400.0;
    static constexpr double kMaxGainBoostSeconds = 7.0 * 86400.0;
};

} // namespace Com::Orvane::Scripts::Module::Player
