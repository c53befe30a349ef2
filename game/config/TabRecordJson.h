#pragma once
// The JSON form of a record and of a table, apart from TabRecord.h so that only the files that
// make managers or write JSON compile the JSON library: the table catalogue makes every manager
// (DBConfigManager.cpp includes this), and a file that makes a manager of its own includes it too.
#include "game/config/CCfgMgrBase.h"
#include "game/config/TabRecord.h"

#include <nlohmann/json.hpp>

#include <string>

template <typename TSelf, typename TKey> nlohmann::json TabRecord<TSelf, TKey>::ToJson() const
{
    nlohmann::json j = nlohmann::json::object();
    ForEachField([&](const auto& field) { j[std::string(field.column)] = Self().*field.member; });
    return j;
}

template <typename TManager, typename TItem> nlohmann::json CCfgMgrBase<TManager, TItem>::ToJson() const
{
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& item : list)
    {
        rows.push_back(item->ToJson());
    }
    return rows;
}
