/*
 * An event that takes its type from the caller, with COMPLE and LOOP declared for it; its time
 * value stays 0 when only a type is given.
 */
#pragma once
#include "game/core/Event.h"

#include <cstdint>

namespace Com::Orvane::Core {

class TimerEvent : public EventOf<TimerEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.TimerEvent";
    LAPMERGE_EVENT_TYPE(COMPLE, OK, SYSTEM)
    LAPMERGE_EVENT_TYPE(LOOP, UPDATE, SYSTEM)

    explicit TimerEvent(const EventType& type) : EventOf(type) {}
    TimerEvent(const EventType& type, uint32_t deltaTime) : EventOf(type), _deltaTime(deltaTime) {}

  private:
    uint32_t _deltaTime = 0;
};

} // namespace Com::Orvane::Core
