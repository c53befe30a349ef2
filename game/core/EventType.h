/*
 * Two enums number the operations and the targets, and EventType pairs one of each in a small
 * value with no other state. Construction and comparison are constexpr, so keys can be built and
 * compared at compile time. The text forms are only declared here.
 */
#pragma once
// An event key: an operation and a target, equal by value, printed as "OPERATION.TARGET".
#include <cstdint>
#include <string>

namespace Com::Orvane::Core {

enum class EventOperationTypeEnum : int32_t
{
    CLICK = 0,
    OPEN = 1,
    CLOSE = 2,
    CLOSE_ALL = 3,
    SAVE = 4,
    DELETE = 5,
    GET = 6,
    LOGIN = 7,
    CANCEL = 8,
    OK = 9,
    ADD = 10,
    REPLACE = 11,
    START_UP = 12,
    LOG_OFF = 13,
    QUIT = 14,
    REQUEST = 15,
    CLEAR = 16,
    CHANGE = 17,
    UPDATE = 18,
    INSERT = 19,
    DRAG = 20
};

enum class EventTargetTypeEnum : int32_t
{
    SYSTEM = 0,
    RESULT = 1,
    VIEW = 2,
    DEVICE = 3,
    TOOLTIP = 4,
    BUTTON = 5,
    MOUSE = 6,
    MOULD = 7,
    MOULD_LIST = 8,
    MATERIALS = 9,
    GAMEOBJECT = 10,
    LOADING = 11,
    MOULDSCALE = 12,
    PARTMOULD = 13,
    WINDOW = 14,
    SERVER = 15,
    CLIENT = 16,
    CAMERA = 17,
    LIGHT = 18,
    COMMUNICATION = 19
};

// Inside EventType the member ToString hides these two overloads, so a call there must name the
// namespace.
std::string ToString(EventOperationTypeEnum op);
std::string ToString(EventTargetTypeEnum target);

class EventType
{
  public:
    // A default key equals CLICK on SYSTEM, since both parts start at 0; it cannot serve as a "no
    // event" mark.
    constexpr EventType() = default;
    constexpr EventType(EventOperationTypeEnum operationType, EventTargetTypeEnum targetType)
        : _operationType(operationType), _targetType(targetType)
    {
    }

    std::string ToString() const;

    constexpr bool operator==(const EventType& o) const
    {
        return _operationType == o._operationType && _targetType == o._targetType;
    }

  private:
    EventOperationTypeEnum _operationType = EventOperationTypeEnum::CLICK;
    EventTargetTypeEnum _targetType = EventTargetTypeEnum::SYSTEM;
};

} // namespace Com::Orvane::Core
