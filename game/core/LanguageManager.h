#pragma once
// The texts shown to the player, by key, in the player's language: an English and a Chinese table
// (resources Language/en and Language/zh, "key<TAB>text" rows under a header), chosen by the
// system's locale: Chinese for a "zh" locale, English for every other. A key missing from the
// chosen table falls back to English, and a key missing there shows as itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Com::Orvane::Core {

class LanguageManager
{
  public:
    static LanguageManager& Instance();

    // Loads the table of the locale set with SetLocale, or else of the system's (LC_ALL,
    // LC_MESSAGES, LANG). The path is not used: the tables live at their own paths.
    void InitLan(const std::string& lanPath);
    // A locale name such as "zh_CN.UTF-8" or "en_GB"; takes effect at the next InitLan.
    void SetLocale(std::string locale) { m_locale = std::move(locale); }
    // "zh" or "en", the table in use.
    const std::string& Language() const { return m_language; }

    std::string Text(std::string_view key);
    // The text of a key, or the given text when neither table has the key (a template's or a
    // table's own English text).
    std::string Text(std::string_view key, std::string_view fallback);
    // A text by numeric id (the key is the id's decimal text); the empty string when there is none.
    std::string Lan(uint32_t strID);

    static std::string LanguageOf(std::string_view locale);

  private:
    void Load(const std::string& language, std::unordered_map<std::string, std::string>& into) const;

    std::string m_locale;
    std::string m_language = "en";
    std::unordered_map<std::string, std::string> m_texts;
    std::unordered_map<std::string, std::string> m_english;
    bool m_loaded = false;
};

} // namespace Com::Orvane::Core
