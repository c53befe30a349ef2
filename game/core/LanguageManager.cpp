/*
 * Chooses a language, loads its table and answers text lookups from memory. InitLan is the one
 * place that fills the three maps, so they change together. The first lookup calls it when nothing
 * is loaded yet; a locale set after that needs another InitLan to count. The other lookups build
 * on Text(key): TableText, for one, turns an English text into a pattern, finds its key, looks
 * that key up and puts the numbers back.
 */
#include "game/core/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace Com::Orvane::Core {

namespace {
// The text with every run of digits (with a decimal part) taken out as "{}", and the runs taken.
std::string NumbersOut(std::string_view text, std::vector<std::string>* numbers)
{
    std::string pattern;
    for (size_t i = 0; i < text.size();)
    {
        // The cast matters: isdigit is undefined for negative values, which bytes of UTF-8 text
        // are where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
        {
            pattern += text[i++];
            continue;
        }
        size_t end = i;
        // A dot joins the run only when a digit follows: "2.5" is one number, "5." leaves its dot
        // in the pattern, and "1,000" becomes "{},{}".
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                     (text[end] == '.' && end + 1 < text.size() &&
                                      std::isdigit(static_cast<unsigned char>(text[end + 1])))))
        {
            ++end;
        }
        if (numbers)
        {
            numbers->emplace_back(text.substr(i, end - i));
        }
        pattern += "{}";
        i = end;
    }
    return pattern;
}
} // namespace

LanguageManager& LanguageManager::Instance()
{
    return engine::World::Current().Get<LanguageManager>();
}

std::string LanguageManager::LanguageOf(std::string_view locale)
{
    return locale.substr(0, 2) == "zh" ? "zh" : "en";
}

void LanguageManager::Load(const std::string& language,
                           std::unordered_map<std::string, std::string>& into) const
{
    // Cleared before the read, so a missing table leaves no texts of the previous language behind.
    into.clear();
    auto text = engine::World::Current().GetResources().LoadText("Language/" + language);
    if (!text)
    {
        engine::Log::Warningf("LANGUAGE: no table Language/{}; texts show by their keys", language);
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    bool header = true;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        auto tab = line.find('\t');
        // The exchange comes first so that the first line uses up the header flag even when it has
        // no tab; in the other order such a header would cost the first real row.
        if (std::exchange(header, false) || tab == std::string::npos)
        {
            continue;
        }
        // The split is at the first tab, so later tabs stay in the text. For a repeated key the
        // last row wins.
        into[line.substr(0, tab)] = line.substr(tab + 1);
    }
}

std::string LanguageManager::SystemLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // A variable set to an empty value counts as unset, and the next name is tried.
        if (const char* value = std::getenv(name); value && *value)
        {
            return value;
        }
    }
    return {};
}

void LanguageManager::InitLan(const std::string& /*lanPath*/)
{
    std::string saved = engine::World::Current().Store().GetString(LanguageKey);
    m_language = IsLanguage(saved) ? saved : LanguageOf(m_locale);
    // English is loaded whatever the language: it is the fallback for missing keys and the source
    // of the patterns.
    Load("en", m_english);
    m_patterns.clear();
    for (const auto& [key, text] : m_english)
    {
        // When two English texts reduce to the same pattern, emplace keeps the key met first.
        m_patterns.emplace(NumbersOut(text, nullptr), key);
    }
    if (m_language == "en")
    {
        m_texts = m_english;
    }
    else
    {
        Load(m_language, m_texts);
    }
    m_loaded = true;
}

bool LanguageManager::SetLanguage(const std::string& language)
{
    if (!IsLanguage(language))
    {
        engine::Log::Warningf("LANGUAGE: no language {}; kept {}", language, m_language);
        return false;
    }
    // Stored before InitLan, which reads the choice back from the store.
    engine::World::Current().Store().SetString(LanguageKey, language);
    InitLan("");
    return true;
}

std::string LanguageManager::Text(std::string_view key)
{
    if (!m_loaded)
    {
        InitLan("");
    }
    std::string k(key);
    if (auto it = m_texts.find(k); it != m_texts.end())
    {
        return it->second;
    }
    if (auto it = m_english.find(k); it != m_english.end())
    {
        return it->second;
    }
    return k;
}

std::string LanguageManager::Text(std::string_view key, std::string_view fallback)
{
    std::string text = Text(key);
    // A missing key comes back as itself, so equality means "not found"; a row whose text is its
    // own key also yields the fallback.
    return text == key ? std::string(fallback) : text;
}

namespace {
std::string FillIn(const std::string& text, const std::vector<std::string>& values)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // A "{}" with no value left stays as it is: "{} of {}" with the single value "3" gives "3
        // of {}". Inserted values are not searched for further marks.
        if (text.compare(i, 2, "{}") == 0 && next < values.size())
        {
            out += values[next++];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

std::string LanguageManager::Fill(std::string_view key, std::string_view fallback,
                                  std::initializer_list<std::string> values)
{
    return FillIn(Text(key, fallback), std::vector<std::string>(values));
}

std::string LanguageManager::TableText(std::string_view english)
{
    if (!m_loaded)
    {
        InitLan("");
    }
    std::vector<std::string> numbers;
    auto it = m_patterns.find(NumbersOut(english, &numbers));
    if (it == m_patterns.end())
    {
        return std::string(english);
    }
    return FillIn(Text(it->second), numbers);
}

std::string LanguageManager::Lan(uint32_t strID)
{
    std::string key = std::to_string(strID);
    std::string text = Text(key);
    return text == key ? std::string() : text;
}

} // namespace Com::Orvane::Core
