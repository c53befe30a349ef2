/*
 * Chooses a language from the locale, loads its table and answers lookups by key. InitLan fills
 * m_english in every case and m_texts with the chosen language; Text searches m_texts first and
 * m_english second, and runs InitLan itself if nothing has been loaded yet. The fallback and
 * numeric lookups build on Text(key) and take a result equal to the key as a miss.
 */
#include "game/core/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace Com::Orvane::Core {

LanguageManager& LanguageManager::Instance()
{
    return engine::World::Current().Get<LanguageManager>();
}

std::string LanguageManager::LanguageOf(std::string_view locale)
{
    // Only the first two characters count: "zh_CN.UTF-8" gives "zh", while an empty locale or "C"
    // gives "en".
    return locale.substr(0, 2) == "zh" ? "zh" : "en";
}

void LanguageManager::Load(const std::string& language,
                           std::unordered_map<std::string, std::string>& into) const
{
    // Clearing first means that a missing table leaves the map empty instead of holding the rows
    // of an earlier language.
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
        // getline removes only the '\n', so a file with CRLF line ends would otherwise leave a
        // '\r' on each text.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        auto tab = line.find('\t');
        // The exchange comes first so that the header flag is used up on the first line, which is
        // dropped even if it contains a tab.
        if (std::exchange(header, false) || tab == std::string::npos)
        {
            continue;
        }
        // The split is at the first tab, so later tabs belong to the text. When a key occurs
        // twice, the last row wins.
        into[line.substr(0, tab)] = line.substr(tab + 1);
    }
}

void LanguageManager::InitLan(const std::string& /*lanPath*/)
{
    std::string locale = m_locale;
    // The first non-empty value wins: with no m_locale, LC_ALL empty and LANG "zh_CN.UTF-8", the
    // language is "zh".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (!locale.empty())
        {
            break;
        }
        if (const char* value = std::getenv(name); value && *value)
        {
            locale = value;
        }
    }
    m_language = LanguageOf(locale);
    Load("en", m_english);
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
    return text == key ? std::string(fallback) : text;
}

std::string LanguageManager::Lan(uint32_t strID)
{
    std::string key = std::to_string(strID);
    std::string text = Text(key);
    return text == key ? std::string() : text;
}

} // namespace Com::Orvane::Core
