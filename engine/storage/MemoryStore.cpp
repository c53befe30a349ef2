/*
 * Typed reads from the sorted map that the setters in the header fill.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

int MemoryStore::GetInt(const std::string& key, int defaultValue) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
    {
        return defaultValue;
    }
    // get_if gives null for another type and nothing is converted: an int 3 read through GetFloat
    // yields the caller's default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
    {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
    {
        return defaultValue;
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// Keys come in ascending order, since the map is sorted, and the list is a copy that later writes
// do not change.
std::vector<std::string> MemoryStore::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : m_values)
    {
        keys.push_back(k);
    }
    return keys;
}

} // namespace engine
