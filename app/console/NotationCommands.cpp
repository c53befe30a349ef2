// The console command "notation units | scientific | engineering": the player's setting of how
// amounts are shown.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/numbers/MeasureUtils.h"
#include "game/ui/AmountText.h"

namespace lapmerge {
namespace {

using Com::Orvane::Core::Utils::MeasureUtils;

// Units only breaks, so the return after the switch answers "units" both for it and for a value
// outside the enum.
const char* NotationName(MeasureUtils::Notation notation)
{
    switch (notation)
    {
    case MeasureUtils::Notation::Scientific:
        return "scientific";
    case MeasureUtils::Notation::Engineering:
        return "engineering";
    case MeasureUtils::Notation::Units:
        break;
    }
    return "units";
}

// Answers an empty string on success and the text to show otherwise. With no argument it changes
// nothing and only reports the current setting. The names are matched exactly, so "Units" is
// refused.
std::string Notation(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    if (a.size() > 1)
    {
        return "usage: notation [units | scientific | engineering]";
    }
    if (a.size() == 1)
    {
        if (a[0] == "units")
        {
            Com::Orvane::Core::AmountText::SetNotation(MeasureUtils::Notation::Units);
        }
        else if (a[0] == "scientific")
        {
            Com::Orvane::Core::AmountText::SetNotation(MeasureUtils::Notation::Scientific);
        }
        else if (a[0] == "engineering")
        {
            Com::Orvane::Core::AmountText::SetNotation(MeasureUtils::Notation::Engineering);
        }
        else
        {
            return "notation: " + a[0] + " is not one of units, scientific, engineering";
        }
    }
    // Read back from MeasureUtils rather than echoed from the argument, so the same line serves
    // the plain query and the change, and out shows the notation in effect.
    out["notation"] = NotationName(MeasureUtils::CurrentNotation());
    return {};
}

} // namespace

void RegisterNotationCommands()
{
    Console::Register("notation", Notation);
}

} // namespace lapmerge
