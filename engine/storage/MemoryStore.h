/*
 * Keeps each value in a sorted map as a variant, so a key has one type at a time and setting it
 * with another type replaces the old value. Each write method here moves the write serial before
 * touching the map.
 */
#pragma once
// A key/value store held in memory only (tests, and runs without a save file).
#include "engine/storage/KeyValueStore.h"

#include <map>
#include <variant>

namespace engine {

class MemoryStore : public KeyValueStore
{
  public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(const std::string& key) const override { return m_values.count(key) != 0; }
    void DeleteKey(const std::string& key) override
    {
        // The serial moves even when the key is absent, so values cached under it are merely read
        // again.
        NoteWrite();
        m_values.erase(key);
    }
    void DeleteAll() override
    {
        NoteWrite();
        m_values.clear();
    }

    void SetInt(const std::string& key, int value) override
    {
        NoteWrite();
        m_values[key] = value;
    }
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetFloat(const std::string& key, float value) override
    {
        NoteWrite();
        m_values[key] = value;
    }
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override
    {
        NoteWrite();
        m_values[key] = value;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::vector<std::string> Keys() const override;

    void Flush() override {}
    // The base version calls Flush; this one does not, so a derived store that saves at frame end
    // must override EndFrame as well.
    void EndFrame() override {}

    const std::map<std::string, Value>& Values() const { return m_values; }

  protected:
    // Writes m_values makes itself (loading, restoring) must call NoteWrite() too.
    std::map<std::string, Value> m_values;
};

} // namespace engine
