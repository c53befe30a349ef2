#pragma once
// An in-memory cache in front of the store that announces its changes on the bus. Entries marked
// as not erasable come back after Clear.
#include "game/core/DataUtils.h"
#include "game/persistence/DataCacheEvent.h"

#include <any>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Com::Orvane::Core {

// Raised by PutLocal for an empty value.
class DataCacheError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class DataCacheManager
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.DataCacheManager";
    static DataCacheManager& Instance();

    template <typename T> T GetCache(const std::string& key)
    {
        if (auto it = _caches.find(key); it != _caches.end())
        {
            if (auto* v = std::any_cast<T>(&it->second))
            {
                return *v;
            }
        }
        auto parsed = Utils::DataUtils::ToObject<T>(StoredString(key));
        return parsed ? *parsed : T{};
    }

    void Put(const std::string& key, std::any value, bool saveLocal = false, bool erasable = true);
    void Remove(const std::string& key);
    void SyncRemove(const std::string& key);
    void Clear();
    // Writes to the store and flushes at once; raises DataCacheError for an empty value.
    void PutLocal(const std::string& key, const std::any& value);

    bool HasCache(const std::string& key) const { return _caches.count(key) != 0; }

  private:
    std::string StoredString(const std::string& key);

    std::map<std::string, std::any> _caches;
    std::map<std::string, std::any> _unerasableCaches;
};

} // namespace Com::Orvane::Core
