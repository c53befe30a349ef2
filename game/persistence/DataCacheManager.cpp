/*
 * Holds values of mixed types in memory by key, with the world's key/value store behind them. Put
 * goes one of two ways: to the memory cache with a PUT event, or with saveLocal to the store
 * alone, with no cache entry and no event. GetCache looks in the cache first and parses the stored
 * text when no value of the asked type is there.
 */
#include "game/persistence/DataCacheManager.h"

#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

DataCacheManager& DataCacheManager::Instance()
{
    return engine::World::Current().Get<DataCacheManager>();
}

std::string DataCacheManager::StoredString(const std::string& key)
{
    return engine::World::Current().Store().GetString(key, "");
}

void DataCacheManager::Put(const std::string& key, std::any value, bool saveLocal, bool erasable)
{
    if (saveLocal)
    {
        PutLocal(key, value);
        return;
    }
    _caches[key] = value;
    if (!erasable)
    {
        _unerasableCaches[key] = value;
    }
    EventBus::GetDispatcher().DispatchEvent(DataCacheEvent(DataCacheEvent::PUT, key, std::move(value)));
}

void DataCacheManager::Remove(const std::string& key)
{
    SyncRemove(key);
    EventBus::GetDispatcher().DispatchEvent(DataCacheEvent(DataCacheEvent::REMOVE, key));
}

void DataCacheManager::SyncRemove(const std::string& key)
{
    _caches.erase(key);
    engine::World::Current().Store().DeleteKey(key);
}

// A key comes back with the value it had when last put as not erasable, even if an erasable Put
// replaced it since. No event is sent.
void DataCacheManager::Clear()
{
    _caches.clear();
    for (const auto& [k, v] : _unerasableCaches)
    {
        _caches[k] = v;
    }
}

void DataCacheManager::PutLocal(const std::string& key, const std::any& value)
{
    if (!value.has_value())
    {
        throw DataCacheError("无法将key为" + key + "存入缓存");
    }
    auto& store = engine::World::Current().Store();
    // The pointer form of any_cast gives null unless the held type matches exactly, so a string
    // literal held as const char* ends in the last throw.
    if (auto* i = std::any_cast<int>(&value))
    {
        store.SetInt(key, *i);
    }
    else if (auto* f = std::any_cast<float>(&value))
    {
        store.SetFloat(key, *f);
    }
    else if (auto* s = std::any_cast<std::string>(&value))
    {
        store.SetString(key, *s);
    }
    else if (auto* j = std::any_cast<nlohmann::json>(&value))
    {
        store.SetString(key, j->dump());
    }
    else if (auto* l = std::any_cast<int64_t>(&value))
    {
        // Stored as JSON text, so 5 becomes "5"; a bool takes the same way below and true becomes
        // "true".
        store.SetString(key, nlohmann::json(*l).dump());
    }
    else if (auto* d = std::any_cast<double>(&value))
    {
        store.SetString(key, nlohmann::json(*d).dump());
    }
    else if (auto* b = std::any_cast<bool>(&value))
    {
        store.SetString(key, nlohmann::json(*b).dump());
    }
    else
    {
        throw DataCacheError("无法将key为" + key + "存入缓存");
    }
    store.Flush();
}

} // namespace Com::Orvane::Core
