/*
 * Turns an event type into text by using the enum numbers as indexes into two name tables.
 * EventDispatcher builds its listener keys from this text, so two types that printed alike would
 * share listeners.
 */
#include "game/core/EventType.h"

#include <array>

namespace Com::Orvane::Core {
namespace {
// The order must match EventOperationTypeEnum, since the value is the index: START_UP is 12 and
// stands at index 12.
constexpr std::array<const char*, 21> kOperations = {
    "CLICK", "OPEN",    "CLOSE", "CLOSE_ALL", "SAVE",    "DELETE",   "GET",
    "LOGIN", "CANCEL",  "OK",    "ADD",       "REPLACE", "START_UP", "LOG_OFF",
    "QUIT",  "REQUEST", "CLEAR", "CHANGE",    "UPDATE",  "INSERT",   "DRAG"};
constexpr std::array<const char*, 20> kTargets = {
    "SYSTEM", "RESULT",     "VIEW",      "DEVICE",     "TOOLTIP", "BUTTON",       "MOUSE",
    "MOULD",  "MOULD_LIST", "MATERIALS", "GAMEOBJECT", "LOADING", "MOULDSCALE",   "PARTMOULD",
    "WINDOW", "SERVER",     "CLIENT",    "CAMERA",     "LIGHT",   "COMMUNICATION"};
} // namespace

std::string ToString(EventOperationTypeEnum op)
{
    auto i = static_cast<int32_t>(op);
    // A number outside the table is printed as it is, so 21 gives "21".
    return i >= 0 && i < static_cast<int32_t>(kOperations.size()) ? kOperations[i] : std::to_string(i);
}

std::string ToString(EventTargetTypeEnum target)
{
    auto i = static_cast<int32_t>(target);
    return i >= 0 && i < static_cast<int32_t>(kTargets.size()) ? kTargets[i] : std::to_string(i);
}

std::string EventType::ToString() const
{
    // The Core:: prefix is needed because the member ToString hides the free functions of that
    // name.
    return Core::ToString(_operationType) + "." + Core::ToString(_targetType);
}

} // namespace Com::Orvane::Core
