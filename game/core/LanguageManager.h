#pragma once
// The texts shown to the player, by key, in the player's language: an English and a Chinese table
// (resources Language/en and Language/zh, "key<TAB>text" rows under a header). The player's choice
// on the settings page is kept in the save; without one the locale the host gave (the system's for
// the desktop game, none for tests) decides: Chinese for a "zh" locale, English for every other. A
// key missing from the chosen table falls back to English, and a key missing there shows as itself.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Com::Orvane::Core {

class LanguageManager
{
  public:
    static LanguageManager& Instance();

    // The save's key of the player's choice: "en" or "zh".
    static constexpr const char* LanguageKey = "Language";

    // Loads the table of the saved choice, or else of the locale set with SetLocale (English when
    // none is set). The path is not used: the tables live at their own paths.
    void InitLan(const std::string& lanPath);
    // A locale name such as "zh_CN.UTF-8" or "en_GB"; takes effect at the next InitLan.
    void SetLocale(std::string locale) { m_locale = std::move(locale); }
    // "zh" or "en", the table in use.
    const std::string& Language() const { return m_language; }
    // Keeps the player's choice ("en" or "zh"; anything else is refused) in the save and loads
    // its table. Texts already on screen keep their language until they are shown again.
    bool SetLanguage(const std::string& language);
    // The system's locale (LC_ALL, LC_MESSAGES, LANG), for the desktop game to hand to SetLocale.
    static std::string SystemLocale();
    static bool IsLanguage(std::string_view language) { return language == "en" || language == "zh"; }

    std::string Text(std::string_view key);
    // The text of a key, or the given text when neither table has the key (a template's or a
    // table's own English text).
    std::string Text(std::string_view key, std::string_view fallback);
    // The text of a key with each "{}" filled in turn by the values ("{} Hour Income").
    std::string Fill(std::string_view key, std::string_view fallback,
                     std::initializer_list<std::string> values);
    // A table's English text (a kart's name, a task, a guide's words) in the player's language: the
    // row whose English text is it, its numbers read as "{}" (so "Merge 900 karts in total" is
    // found as "Merge {} karts in total"), with the numbers put back in order. The text itself
    // when no row has it.
    std::string TableText(std::string_view english);
    // A text by numeric id (the key is the id's decimal text); the empty string when there is none.
    std::string Lan(uint32_t strID);

    static std::string LanguageOf(std::string_view locale);

  private:
    void Load(const std::string& language, std::unordered_map<std::string, std::string>& into) const;

    std::string m_locale;
    std::string m_language = "en";
    std::unordered_map<std::string, std::string> m_texts;
    std::unordered_map<std::string, std::string> m_english;
    // English text with its numbers as "{}" -> key, for TableText.
    std::unordered_map<std::string, std::string> m_patterns;
    bool m_loaded = false;
};

} // namespace Com::Orvane::Core
