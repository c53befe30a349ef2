/*
 * Checks that the start-up check accepts the shipped tables and reports a damaged one in words
 * that point to the damage. The damage test works on a temporary copy: for each case it overwrites
 * one table with a damaged version, runs the check on that directory and searches the joined
 * problems for the expected words.
 */
#include "app/console/StartupTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The n-th line (from 0) of a text, with its end.
size_t LineStart(const std::string& text, int n)
{
    size_t at = 0;
    // Each step moves past one line end, so n = 4 gives the start of the fifth line. The text must
    // hold at least n line ends.
    for (int i = 0; i < n; ++i)
    {
        at = text.find('\n', at) + 1;
    }
    return at;
}

TEST(StartupTables, TheShippedTablesPass)
{
    auto problems = lapmerge::CheckTablesAtStart("");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(StartupTables, EachKindOfDamageIsNamedWithItsTableAndLine)
{
    fs::path root = fs::temp_directory_path() / ("lapmerge-tables-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(LAPMERGE_DEFAULT_RESOURCES) / "NewConfigs", root / "NewConfigs",
             fs::copy_options::recursive);
    fs::path hero = root / "NewConfigs" / "HeroAttributemain.txt";
    const std::string original = ReadAll(hero);
    struct Case
    {
        const char* name;
        std::function<std::string(std::string)> damage;
        const char* expected;
    };
    const Case cases[] = {
        {"an extra cell", [](std::string t) { return t.insert(LineStart(t, 4) - 2, "\textra"); },
         "line 4: 14 cells"},
        {"an embedded NUL", [](std::string t) { return t.insert(LineStart(t, 5) + 3, 1, '\0'); },
         "line 6: an embedded NUL"},
        {"a renamed header", [](std::string t) { return t.replace(t.find("hero_name"), 9, "hero_nick"); },
         "no column 'hero_name'"},
        {"a table cut short", [](std::string t) { return t.substr(0, LineStart(t, 10) + 8); }, "line 11: "},
        {"fewer rows than the game needs", [](std::string t) { return t.substr(0, LineStart(t, 3)); },
         "is not an existing vehicle level"},
        {"an emptied table", [](std::string) { return std::string(); }, "HeroAttributemain"},
    };
    for (const auto& c : cases)
    {
        // The damage takes its text by value, so each case starts from the undamaged table.
        WriteAll(hero, c.damage(original));
        auto problems = lapmerge::CheckTablesAtStart(root.string());
        std::string all;
        for (const auto& p : problems)
        {
            all += p + "\n";
        }
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ":\n" << all.substr(0, 2000);
    }
    fs::remove_all(root);
}

} // namespace
