// The shown texts and the language tables: every key the templates and the code use has a row in
// both tables, and a Chinese locale shows Chinese on the game's windows.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/ui/BasicView.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewConsole.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Checks the language tables from two sides. One test scans the templates and sources as plain
// text for keys and looks each one up in the English and Chinese tables; the other plays a game
// per locale and reads the texts off its open windows. The scan reads the source tree at run time,
// two folders above the test data, so the tree has to be there when the tests run.
const fs::path kSourceRoot = fs::path(LAPMERGE_TEST_DATA) / ".." / "..";

std::string ReadFile(const fs::path& path)
{
    // A file that can't be opened reads as an empty string, with no error here. For the tables,
    // the check that the English keys are not empty catches it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::set<std::string> TableKeys(const std::string& language)
{
    std::istringstream lines(ReadFile(kSourceRoot / "resources" / "Language" / (language + ".txt")));
    std::set<std::string> keys;
    std::string line;
    std::getline(lines, line); // header
    while (std::getline(lines, line))
    {
        // A key with nothing after its tab is left out, so an empty translation counts as a
        // missing row. For "shop" and a tab alone, the tab is at 4 and the size is 5, so the row
        // is skipped.
        if (auto tab = line.find('\t'); tab != std::string::npos && tab + 1 < line.size())
        {
            keys.insert(line.substr(0, tab));
        }
    }
    return keys;
}

// Every match of the pattern's first group in the files under dir with one of the extensions.
std::set<std::string> Matches(const fs::path& dir, const std::set<std::string>& extensions,
                              const std::regex& pattern)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
    {
        if (!entry.is_regular_file() || !extensions.count(entry.path().extension().string()))
        {
            continue;
        }
        // The regex iterator points into this string, so it needs a name and must live as long as
        // the loop.
        std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        {
            found.insert((*it)[1].str());
        }
    }
    return found;
}

TEST(LanguageTexts, EveryKeyInUseHasAnEnglishAndAChineseRow)
{
    auto english = TableKeys("en");
    auto chinese = TableKeys("zh");
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english, chinese) << "both tables carry the same keys";

    auto templateKeys = Matches(kSourceRoot / "resources" / "Prefab", {".json"},
                                std::regex(R"re("m_textKey"\s*:\s*"([^"]+)")re"));
    // Texts made in code: Text("key") on the language manager, and the reward page's amount texts.
    auto codeKeys =
        Matches(kSourceRoot / "game", {".cpp", ".h"},
                std::regex(R"re((?:LanguageManager::Instance\(\)\.Text|shown)\("([a-z0-9_]+)"[,)])re"));
    // These minimum counts guard the loops below: if a pattern or folder stopped matching, the
    // loops would have nothing to check and would pass.
    EXPECT_GE(templateKeys.size(), 15u) << "the shipped windows name their texts";
    EXPECT_GE(codeKeys.size(), 10u) << "the alerts and the reward texts come from the tables";
    for (const auto& key : templateKeys)
    {
        EXPECT_TRUE(english.count(key) && chinese.count(key)) << "template key " << key;
    }
    for (const auto& key : codeKeys)
    {
        EXPECT_TRUE(english.count(key) && chinese.count(key)) << "code key " << key;
    }
    // The feature buttons' captions, by their row id.
    std::string unlock = ReadFile(kSourceRoot / "resources" / "NewConfigs" / "SystemUnlock.txt");
    std::istringstream lines(unlock);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
    {
        // The row id is the text before the first tab, so a row starting with 3 needs the key
        // system_3.
        std::string key = "system_" + line.substr(0, line.find('\t'));
        EXPECT_TRUE(english.count(key) && chinese.count(key)) << "feature caption " << key;
    }
}

// The texts of an open view's OVText nodes.
std::set<std::string> ShownTexts(lapmerge::GameRun& run, const std::string& view)
{
    engine::World::Scope scope(run.World());
    std::set<std::string> texts;
    // A view that is not open gives an empty set, which the locale test uses to tell a closed
    // window from a wrong text.
    if (auto* v = Com::Orvane::Core::ViewConsole::FindOpenView(view))
    {
        for (auto* t : v->GetGameObject().GetComponentsInChildren<Com::Orvane::Core::OVText>(true))
        {
            texts.insert(t->text());
        }
    }
    return texts;
}

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(7);
}

// Runs a game in the language the locale names (the tests give it; the machine's is not read).
class LocaleRun
{
  public:
    explicit LocaleRun(const char* locale)
    {
        // The locale has to be in the options before the game is built, which is why the run is an
        // optional filled in here.
        auto options = Options();
        options.locale = locale;
        run.emplace(options);
        // The script ends by pressing the speed button and leaves that screen open over the main
        // page, because the test reads the texts of both.
        consoletest::Play(
            *run, PAST_THE_GUIDE
            "advance 2\nset RoleUnlockHero 2\nset RoleUnlockHero 3\n"
            "set RoleDimond 30\nadvance 0.1\nadvance 0.1\nback\nclick main:SpeedButton\nadvance 0.2\n");
    }
    std::optional<lapmerge::GameRun> run;
};

TEST(LanguageTexts, AChineseLocaleShowsChineseOnTheWindows)
{
    struct Case
    {
        const char* locale;
        std::vector<std::string> mainPage;
        std::vector<std::string> speedUp;
    };
    // Texts are compared whole, so each entry must equal everything its node shows; a part of a
    // caption is not enough.
    for (const Case& c : {Case{"zh_CN.UTF-8", {"商店", "出售", "加速"}, {"加速期间每辆赛车快 1.5 倍"}},
                          Case{"en_US.UTF-8",
                               {"Shop", "SELL", "Speed"},
                               {"Speed Up", "Every kart runs 1.5x faster while the boost lasts"}}})
    {
        LocaleRun game(c.locale);
        auto mainPage = ShownTexts(*game.run, "MainPageView");
        for (const auto& text : c.mainPage)
        {
            EXPECT_TRUE(mainPage.count(text)) << c.locale << ": main page shows " << text;
        }
        auto speedUp = ShownTexts(*game.run, "SpeedUpView");
        // Stops here if the screen never opened, so the failure names the real cause and not every
        // missing text.
        ASSERT_FALSE(speedUp.empty()) << c.locale << ": the speed-up screen is open";
        for (const auto& text : c.speedUp)
        {
            EXPECT_TRUE(speedUp.count(text)) << c.locale << ": speed-up screen shows " << text;
        }
    }
}

} // namespace
