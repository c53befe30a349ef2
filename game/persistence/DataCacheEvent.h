/*
 * The event that DataCacheManager dispatches when an entry is put or removed, carrying the key
 * and, for a put, the value.
 */
#pragma once
#include "game/core/Event.h"

#include <any>
#include <string>

namespace Com::Orvane::Core {

class DataCacheEvent : public EventOf<DataCacheEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.DataCacheEvent";
    LAPMERGE_EVENT_TYPE(PUT, ADD, RESULT)
    LAPMERGE_EVENT_TYPE(REMOVE, DELETE, RESULT)

    DataCacheEvent(const EventType& type, std::string key, std::any value = {})
        : EventOf(type), Key(std::move(key)), Value(std::move(value))
    {
    }

    std::string Key;
    // Empty in the REMOVE that DataCacheManager sends.
    std::any Value;
};

} // namespace Com::Orvane::Core
