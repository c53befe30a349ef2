#pragma once
// List changes of grid data lists, on the bus. DATAMOVE and REPLACE are one key.
#include "game/core/Event.h"

#include <memory>

namespace Com::Orvane::Core {

// A data object shown by a grid (usually a table row), compared by identity.
using GridItem = std::shared_ptr<void>;

class GridLayoutEvent : public EventOf<GridLayoutEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.GridLayoutEvent";
    LAPMERGE_EVENT_TYPE(ADD, ADD, CLIENT)
    LAPMERGE_EVENT_TYPE(DELETE, DELETE, CLIENT)
    LAPMERGE_EVENT_TYPE(CLEAR, CLEAR, CLIENT)
    LAPMERGE_EVENT_TYPE(CHANGE, CHANGE, CLIENT)
    LAPMERGE_EVENT_TYPE(DATAMOVE, REPLACE, CLIENT)
    LAPMERGE_EVENT_TYPE(UPDATE, UPDATE, CLIENT)
    LAPMERGE_EVENT_TYPE(INSERT, INSERT, CLIENT)
    LAPMERGE_EVENT_TYPE(REPLACE, REPLACE, CLIENT)

    explicit GridLayoutEvent(const EventType& type) : EventOf(type) {}
    GridLayoutEvent(const EventType& type, int index) : EventOf(type), Index(index) {}
    GridLayoutEvent(const EventType& type, GridItem data) : EventOf(type), Data(std::move(data)) {}
    GridLayoutEvent(const EventType& type, int index, GridItem data)
        : EventOf(type), Data(std::move(data)), Index(index)
    {
    }
    GridLayoutEvent(const EventType& type, int index, int toIndex, GridItem data)
        : EventOf(type), Data(std::move(data)), Index(index), ToIndex(toIndex)
    {
    }
    GridLayoutEvent(const EventType& type, int index, GridItem oldData, GridItem data)
        : EventOf(type), Data(std::move(data)), Index(index), OldData(std::move(oldData))
    {
    }

    GridItem Data;
    int Index = -1;
    int ToIndex = -1;
    GridItem OldData;
};

} // namespace Com::Orvane::Core
