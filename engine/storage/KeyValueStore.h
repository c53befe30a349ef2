#pragma once
// The persistent key/value preference store: ints, floats and strings by key, each read with a
// default. A value of another type than asked reads as the default.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class KeyValueStore
{
  public:
    enum class Type
    {
        Int = 1,
        Float = 2,
        String = 3
    };

    virtual ~KeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

    virtual std::vector<std::string> Keys() const = 0;

    // Makes every write so far durable.
    virtual void Flush() = 0;
    // Called by the frame loop at the end of every frame: the frame's writes become one commit.
    virtual void EndFrame() { Flush(); }
    // What the player must be told while progress cannot be saved; empty while saving works.
    virtual std::string SaveNotice() const { return {}; }
    // What the player should hear once about how the save was opened (a damaged save recovered).
    virtual std::string OpeningNotice() const { return {}; }
    // The text `key` holds in the newest good backup of the save, for a value found damaged that
    // nothing else can restore; nothing when the store keeps no backups or the backup has no such text.
    virtual std::optional<std::string> BackupString(const std::string& /*key*/) const { return std::nullopt; }

    // Moves on with every write and is never the same for two stores, so a value read from the store
    // may be kept and used again while the serial stays where it was when it was read. Every write
    // of an implementation calls NoteWrite().
    uint64_t WriteSerial() const { return m_writeSerial; }

  protected:
    void NoteWrite() { m_writeSerial = NextWriteSerial(); }

  private:
    static uint64_t NextWriteSerial()
    {
        static std::atomic<uint64_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    uint64_t m_writeSerial = NextWriteSerial();
};

} // namespace engine
