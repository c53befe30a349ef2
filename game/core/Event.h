#pragma once
// Base of every event class. Each class names itself once in dotted form (FullName); the bus keys
// listeners by that name and the event type, so a listener of a base class does not receive events
// of derived classes.
//
// Declaring an event class with its type constants:
//
//     LAPMERGE_EVENT(SystemEvent, "Com.Orvane.Core.SystemEvent",
//         LAPMERGE_EVENT_TYPE(START_UP, START_UP, SYSTEM)
//         LAPMERGE_EVENT_TYPE(LOG_OFF, LOG_OFF, SYSTEM));
#include "game/core/EventType.h"

namespace Com::Orvane::Core {

class Event
{
  public:
    Event() = default;
    explicit Event(const EventType& type) : _type(type) {}
    virtual ~Event() = default;

    const EventType& Type() const { return _type; }
    void SetType(const EventType& type) { _type = type; }
    // The dotted full name of the event object's own class.
    virtual const char* ClassFullName() const = 0;

  private:
    EventType _type;
};

template <typename Derived> class EventOf : public Event
{
  public:
    using Event::Event;
    const char* ClassFullName() const override { return Derived::FullName; }
};

} // namespace Com::Orvane::Core

#define LAPMERGE_EVENT_TYPE(NAME, OP, TARGET)                                                                \
    static inline const ::Com::Orvane::Core::EventType NAME{                                                 \
        ::Com::Orvane::Core::EventOperationTypeEnum::OP, ::Com::Orvane::Core::EventTargetTypeEnum::TARGET};

#define LAPMERGE_EVENT(CLASS, FULLNAME, ...)                                                                 \
    class CLASS : public ::Com::Orvane::Core::EventOf<CLASS>                                                 \
    {                                                                                                        \
      public:                                                                                                \
        static constexpr const char* FullName = FULLNAME;                                                    \
        using EventOf::EventOf;                                                                              \
        __VA_ARGS__                                                                                          \
    }
