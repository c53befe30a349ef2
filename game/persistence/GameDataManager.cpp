/*
 * Turns typed values into entries of the world's key/value store and back. Where one value needs
 * several keys, each is the caller's key plus a suffix, so the setter and getter of a type must
 * build the same names. Bool or long text that does not parse gives the caller's default with a
 * warning, and an array count is limited before a loop uses it. Reading never repairs an entry: a
 * damaged one stays until it is written again.
 */
#include "game/persistence/GameDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Com::Orvane::Core {
namespace {

engine::KeyValueStore& Store()
{
    return engine::World::Current().Store();
}

// The casts matter: isspace is undefined for a negative char, which a byte above 127 can be. Text
// of spaces alone gives an empty string.
std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
    {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
    {
        --e;
    }
    return s.substr(b, e - b);
}

} // namespace

// The whole text must be one number that fits: " +42 " gives 42, while "12x", "" and
// "9223372036854775808" give nullopt. from_chars accepts neither a plus sign nor leading spaces,
// so both are removed first.
std::optional<int64_t> GameDataManager::ParseLong(const std::string& raw)
{
    std::string text = Trim(raw);
    if (!text.empty() && text[0] == '+')
    {
        text.erase(0, 1);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test catches trailing characters: for "12x" from_chars itself succeeds with 12 and
    // stops at the x.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

// Case is ignored, so the "True" that SetBool writes and the "true" of JSON text both read as
// true; "1" gives nullopt.
std::optional<bool> GameDataManager::ParseBool(const std::string& raw)
{
    std::string text = Trim(raw);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true")
    {
        return true;
    }
    if (text == "false")
    {
        return false;
    }
    return std::nullopt;
}

bool GameDataManager::HasKey(const std::string& key)
{
    return Store().HasKey(key);
}
void GameDataManager::DeleteKey(const std::string& key)
{
    Store().DeleteKey(key);
}

void GameDataManager::SetBool(const std::string& key, bool value)
{
    Store().SetString(key, value ? "True" : "False");
}

bool GameDataManager::GetBool(const std::string& key, bool defaultValue)
{
    // The default goes in as text, so a missing key takes the same path through ParseBool and
    // gives no warning.
    std::string text = Store().GetString(key, defaultValue ? "True" : "False");
    auto value = ParseBool(text);
    if (!value)
    {
        // The game never writes such text; a damaged save reads as the default.
        engine::Log::Warningf("SAVE: {} holds \"{}\", not a truth value; read as the default", key, text);
        return defaultValue;
    }
    return *value;
}

void GameDataManager::SetLong(const std::string& key, int64_t value)
{
    Store().SetString(key, std::to_string(value));
}

int64_t GameDataManager::GetLong(const std::string& key, int64_t defaultValue)
{
    std::string text = Store().GetString(key, std::to_string(defaultValue));
    auto value = ParseLong(text);
    if (!value)
    {
        engine::Log::Warningf("SAVE: {} holds \"{}\", not a whole number; read as the default", key, text);
        return defaultValue;
    }
    return *value;
}

void GameDataManager::SetString(const std::string& key, const std::string& value)
{
    Store().SetString(key, value);
}
std::string GameDataManager::GetString(const std::string& key, const std::string& defaultValue)
{
    return Store().GetString(key, defaultValue);
}

std::optional<std::string> GameDataManager::BackupString(const std::string& key)
{
    return Store().BackupString(key);
}

void GameDataManager::SetFloat(const std::string& key, float value)
{
    Store().SetFloat(key, value);
}
float GameDataManager::GetFloat(const std::string& key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}

void GameDataManager::SetInt(const std::string& key, int value)
{
    Store().SetInt(key, value);
}
int GameDataManager::GetInt(const std::string& key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

// The serial belongs to the whole store, so a write to another key also costs one new lookup here.
int GameDataManager::CachedInt::Get()
{
    const engine::KeyValueStore& store = Store();
    // Serials start at 1, so a fresh cache always reads.
    if (store.WriteSerial() != m_serial)
    {
        m_value = store.GetInt(m_key, m_default);
        m_serial = store.WriteSerial();
    }
    return m_value;
}

namespace {

// An array's count as stored, but never more than the store has keys: every element of an array the
// game wrote is a key of its own, so a larger count is a damaged or tampered save.
int ArrayCount(engine::KeyValueStore& s, const std::string& countKey)
{
    // A negative count becomes 0, since GetIntArray passes the result to reserve as an unsigned
    // size.
    int count = std::max(0, s.GetInt(countKey, 0));
    // Counting the keys only for counts that could be tampered keeps the common read cheap.
    if (count > 1024)
    {
        // With 300 keys in the save, a count of 1000000 is cut to 300, but one of 500 passes
        // unchecked and the reader fills the absent elements with its default.
        int keys = static_cast<int>(s.Keys().size());
        if (count > keys)
        {
            engine::Log::Warningf("SAVE: {} = {} is more than the save holds; read as {}", countKey, count,
                                  keys);
            count = keys;
        }
    }
    return count;
}

} // namespace

// For key "A" and {7, 8} this writes AIntArray = 2, AIntArray0 = 7 and AIntArray1 = 8. A shorter
// array written later leaves the old tail keys in the store; the smaller count keeps GetIntArray
// from reaching them.
void GameDataManager::SetIntArray(const std::string& key, const std::vector<int>& values)
{
    auto& s = Store();
    s.SetInt(key + "IntArray", static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
    {
        s.SetInt(key + "IntArray" + std::to_string(i), values[i]);
    }
}

std::vector<int> GameDataManager::GetIntArray(const std::string& key)
{
    auto& s = Store();
    int count = ArrayCount(s, key + "IntArray");
    std::vector<int> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        out.push_back(s.GetInt(key + "IntArray" + std::to_string(i), 0));
    }
    return out;
}

// An element whose key is absent reads as 0, so the result has exactly as many elements as the
// limited count says.
std::vector<float> GameDataManager::GetFloatArray(const std::string& key)
{
    auto& s = Store();
    int count = ArrayCount(s, key + "FloatArray");
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
    {
        out.push_back(s.GetFloat(key + "FloatArray" + std::to_string(i), 0.0f));
    }
    return out;
}

void GameDataManager::SetStringArray(const std::string& key, const std::vector<std::string>& values)
{
    auto& s = Store();
    s.SetInt(key + "StringArray", static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
    {
        s.SetString(key + "StringArray" + std::to_string(i), values[i]);
    }
}

std::vector<std::string> GameDataManager::GetStringArray(const std::string& key)
{
    auto& s = Store();
    int count = ArrayCount(s, key + "StringArray");
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
    {
        out.push_back(s.GetString(key + "StringArray" + std::to_string(i), ""));
    }
    return out;
}

void GameDataManager::SetVector3(const std::string& key, const glm::vec3& v)
{
    SetFloat(key + "Vector3X", v.x);
    SetFloat(key + "Vector3Y", v.y);
    SetFloat(key + "Vector3Z", v.z);
}

void GameDataManager::SetQuaternion(const std::string& key, const glm::quat& q)
{
    SetFloat(key + "QuaternionX", q.x);
    SetFloat(key + "QuaternionY", q.y);
    SetFloat(key + "QuaternionZ", q.z);
    SetFloat(key + "QuaternionW", q.w);
}

// The glm constructor takes w first, while SetQuaternion writes x first; the key names tie the two
// together, not the order. With nothing stored every component is 0, which is not the identity
// rotation, where w is 1.
glm::quat GameDataManager::GetQuaternion(const std::string& key)
{
    return glm::quat(GetFloat(key + "QuaternionW"), GetFloat(key + "QuaternionX"),
                     GetFloat(key + "QuaternionY"), GetFloat(key + "QuaternionZ"));
}

} // namespace Com::Orvane::Core
