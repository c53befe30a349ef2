#pragma once
// Typed accessors of the key/value store with the game's encodings: bool as "True"/"False", long
// as decimal text, arrays as a count plus one entry per element, vectors and quaternions as one
// float per component. Nothing here flushes the store.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Orvane::Core {

class GameDataManager
{
  public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key) { return GetBool(key, false); }
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key) { return GetLong(key, 0); }
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key) { return GetString(key, ""); }
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
    static float GetFloat(const std::string& key, float defaultValue);

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static int GetInt(const std::string& key, int defaultValue);

    static void SetIntArray(const std::string& key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key);
    static void SetStringArray(const std::string& key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const std::string& key);

    static void SetVector3(const std::string& key, const glm::vec3& v);
    static void SetQuaternion(const std::string& key, const glm::quat& q);
    static glm::quat GetQuaternion(const std::string& key);

    // Decoders shared with the readers of stored text: nullopt for text that is not a value.
    static std::optional<int64_t> ParseLong(const std::string& text);
    // The text key holds in the save's newest good backup (see KeyValueStore::BackupString).
    static std::optional<std::string> BackupString(const std::string& key);
    static std::optional<bool> ParseBool(const std::string& text);

    // GetInt of one key with one default, searched for again only once the store was written: for
    // values asked many times a frame (the unlocked level, the rank).
    class CachedInt
    {
      public:
        CachedInt(const char* key, int defaultValue) : m_key(key), m_default(defaultValue) {}
        int Get();

      private:
        std::string m_key;
        int m_default;
        uint64_t m_serial = 0;
        int m_value = 0;
    };
};

} // namespace Com::Orvane::Core
