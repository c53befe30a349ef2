// Every screen opened in each language, and every text it shows read against that language's table:
// a shown text is a row of the table (its numbers and "{}" free), or rows of it with amounts between
// them ("Lv.12", "60.2K/s"), or a name. So a text made in code without a row fails in English, and a
// text left in English fails in Chinese.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/CfgFreeUpgradeMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/jump/JumpModel.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"
#include "tests/app/console/ConsoleScript.h"
#include "tests/app/console/ScreenTour.h"
#include "tests/game/persistence/FakeTransport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(LAPMERGE_TEST_DATA) / ".." / "..";

// The texts a row stands for, with tags taken out and numbers and "{}" as one "#".
std::string Shape(const std::string& text)
{
    static const std::regex tags("<[^>]*>");
    static const std::regex numbers(R"re([0-9][0-9.,]*|\{[0-9]*\})re");
    return std::regex_replace(std::regex_replace(text, tags, ""), numbers, "#");
}

std::vector<std::string> Rows(const std::string& language)
{
    std::ifstream in(kSourceRoot / "resources" / "Language" / (language + ".txt"));
    std::vector<std::string> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
    {
        if (auto tab = line.find('\t'); tab != std::string::npos)
        {
            rows.push_back(line.substr(tab + 1));
        }
    }
    return rows;
}

// An amount ("1,234", "60.2K/s" as its number), a time, a count or a percentage: no words.
bool IsAmount(const std::string& shape)
{
    // "X" is the close buttons' cross, a sign in every language.
    static const std::regex amount(R"re(^[#\s.,:%+\-x×X=<>/()~]*(#[A-Za-z]{0,2}[\s.,:%+\-x×X=<>/()~]*)*$)re");
    return std::regex_match(shape, amount);
}

// A player's or rival's name and an account id are shown as they are, in every language.
bool IsName(const std::string& text)
{
    static const std::regex name(
        R"re(^([A-Z][a-z]+ [A-Z][a-z]+|Drovik_[0-9a-f.]+(…)?|[A-Za-z0-9_.:\-]{16,})$)re");
    return std::regex_match(text, name);
}

class Tables
{
  public:
    explicit Tables(const std::string& language)
    {
        for (const auto& row : Rows(language))
        {
            std::string shape = Shape(row);
            m_shapes.insert(shape);
            // One letter taken out of any text would excuse too much.
            if (shape.size() >= 2)
            {
                m_pieces.push_back(shape);
            }
            if (shape.find('#') != std::string::npos && shape != "#")
            {
                std::string pattern;
                for (char ch : shape)
                {
                    pattern += ch == '#' ? std::string("(.+)")
                                         : std::regex_replace(std::string(1, ch), kSpecial, "\\$&");
                }
                m_holes.emplace_back(pattern);
            }
        }
        // Longest first, so that "Lv." is not taken out of a longer row that holds it.
        std::sort(m_pieces.begin(), m_pieces.end(),
                  [](const auto& a, const auto& b) { return a.size() > b.size(); });
    }
    bool IsRow(const std::string& shape) const { return m_shapes.count(shape) > 0; }
    // A row, an amount, rows with amounts between them, or a row with "{}" whose filling is one of those.
    bool Covers(const std::string& shape, int depth = 0) const
    {
        if (IsRow(shape) || IsAmount(shape) || IsAmount(WithoutRows(shape)))
        {
            return true;
        }
        std::smatch match;
        for (const auto& hole : m_holes)
        {
            if (depth < 2 && std::regex_match(shape, match, hole))
            {
                bool all = true;
                for (size_t i = 1; i < match.size() && all; ++i)
                {
                    all = Covers(match[i].str(), depth + 1);
                }
                if (all)
                {
                    return true;
                }
            }
        }
        return false;
    }
    // The shape with every row of the table taken out.
    std::string WithoutRows(std::string shape) const
    {
        // A row taken out stands as "#", so a row around it ("Free today: #") is found after it; each
        // step takes the longest row found, so "Free" is not taken out of "Free today: #".
        for (bool found = true; found;)
        {
            found = false;
            for (const auto& row : m_pieces)
            {
                if (auto at = shape.find(row); at != std::string::npos)
                {
                    shape.replace(at, row.size(), "#");
                    found = true;
                    break;
                }
            }
        }
        return shape;
    }

  private:
    std::set<std::string> m_shapes;
    std::vector<std::string> m_pieces;
    std::vector<std::regex> m_holes;
    inline static const std::regex kSpecial{R"([.^$|()\[\]{}*+?\\])"};
};

// The texts of the interface, shown now (active and with something in them).
std::set<std::string> ShownTexts(lapmerge::GameRun& run)
{
    engine::World::Scope scope(run.World());
    std::set<std::string> texts;
    for (const char* root : {"MainWindow"})
    {
        if (auto* node = engine::GameObject::Find(root))
        {
            for (auto* t : node->GetComponentsInChildren<engine::ui::Text>())
            {
                if (t->IsActiveAndEnabled() && !t->text().empty())
                {
                    texts.insert(t->text());
                }
            }
        }
    }
    return texts;
}

TEST(ScreenTexts, EveryShownTextComesFromTheLanguageOfThePlayer)
{
    for (const char* language : {"en", "zh"})
    {
        Tables tables(language);
        auto options = consoletest::FixedStart(7);
        options.locale = language;
        lapmerge::GameRun run(options);
        consoletest::Play(run, screentour::kTourSetUp);
        for (const auto& screen : screentour::kTour)
        {
            for (const auto& answer : consoletest::Play(run, screen.open))
            {
                EXPECT_TRUE(answer.value("ok", false))
                    << language << ", " << screen.name << ": " << answer.dump();
            }
            for (const auto& text : ShownTexts(run))
            {
                std::string shape = Shape(text);
                bool covered = IsName(text) || tables.Covers(shape);
                EXPECT_TRUE(covered) << language << ", " << screen.name << ": \"" << text
                                     << "\" is not made of rows of the table";
            }
            consoletest::Play(run, screentour::kTourClose);
        }
    }
}

// Fails on a shown text that is neither a row of the language's table (with amounts) nor a name nor
// one of `data` (what a server sent, shown as it is).
void ExpectTextsOfTheTable(lapmerge::GameRun& run, const Tables& tables, const std::string& where,
                           const std::set<std::string>& data = {})
{
    for (const auto& text : ShownTexts(run))
    {
        bool covered = IsName(text) || data.count(text) > 0 || tables.Covers(Shape(text));
        EXPECT_TRUE(covered) << where << ": \"" << text << "\" is not made of rows of the table";
    }
}

void ExpectOk(const std::vector<nlohmann::json>& answers, const std::string& where)
{
    for (const auto& answer : answers)
    {
        EXPECT_TRUE(answer.value("ok", false)) << where << ": " << answer.dump();
    }
}

// The first guide played step by step as its own prompts say: every dialogue and hint in the
// player's language.
TEST(ScreenTexts, TheTutorialSpeaksThePlayersLanguage)
{
    for (const char* language : {"en", "zh"})
    {
        Tables tables(language);
        auto options = consoletest::FixedStart(7);
        options.skipFirstGuide = false;
        options.locale = language;
        lapmerge::GameRun run(options);
        consoletest::Play(run, "advance 1\n");
        int steps = 0;
        for (int look = 0; look < 120; ++look)
        {
            auto guide = consoletest::Play(run, "state\n").at(0)["guide"];
            if (guide.is_null())
            {
                break;
            }
            if (!guide["action"].is_string())
            {
                consoletest::Play(run, "advance 0.5\n");
                continue;
            }
            std::string where = std::string(language) + ", guide step " + guide["step"].dump();
            ExpectTextsOfTheTable(run, tables, where);
            ExpectOk(consoletest::Play(run, guide["action"].get<std::string>() + "\nadvance 1\n"), where);
            ++steps;
        }
        EXPECT_GE(steps, 10) << language << ": the first guide was played to its end";
        EXPECT_TRUE(consoletest::Play(run, "state\n").at(0)["guide"].is_null()) << language;
    }
}

// The screens the tour does not open: the help, an alert, the drone's gift, the jump prompt, the mail
// list and a mail, and the no-network warning.
TEST(ScreenTexts, TheScreensOffTheTourSpeakThePlayersLanguage)
{
    using lapmerge::testing::FakeTransport;
    using nlohmann::json;
    for (const char* language : {"en", "zh"})
    {
        Tables tables(language);
        auto options = consoletest::FixedStart(7);
        options.locale = language;
        options.server = "http://game.test";
        lapmerge::GameRun run(options);
        FakeTransport* fake = nullptr;
        {
            engine::World::Scope scope(run.World());
            auto t = std::make_unique<FakeTransport>();
            fake = t.get();
            engine::World* world = &run.World();
            fake->clock = [world] { return world->GetTime().unscaledTime; };
            Com::Orvane::Core::HttpManager::SetTransport(std::move(t));
            Com::Orvane::Core::RequestDomain::SetHost("http://game.test");
        }
        consoletest::Play(run, screentour::kTourSetUp);
        std::string lang = language;
        auto open = [&](const std::string& name, const std::string& script,
                        const std::set<std::string>& data = {}) {
            ExpectOk(consoletest::Play(run, script), lang + ", " + name);
            ExpectTextsOfTheTable(run, tables, lang + ", " + name, data);
        };
        open("help", "back\nadvance 0.3\nkey F1\nadvance 0.2\n");
        consoletest::Play(run, "key F1\n");
        open("alert", "set RoleDimond 0\nclick main:TurntableButton\nadvance 0.5\n"
                      "click view:TurntableView/costButton\nadvance 0.3\n");
        consoletest::Play(run, screentour::kTourClose);

        // Mail: the list and one mail, their titles and words as the server sent them.
        ExpectOk(consoletest::Play(run, "set HasNewEmail 1\nclick main:EmailButton\nadvance 0.2\n"),
                 lang + ", mail");
        const auto* search = fake->Last("http://game.test/emailSearch");
        ASSERT_NE(search, nullptr) << lang;
        json mail = {{"id", 7},        {"email_title", "Race day"},
                     {"time_send", 0}, {"email_content", "Have fun"},
                     {"status", 0},    {"attachment", "{'6':500,'5':20}"}};
        fake->Answer(search->id, json({{"code", 0}, {"result", json::array({mail})}}).dump());
        const std::set<std::string> sent = {"Race day", "Have fun", "Race day\nHave fun"};
        open("mail list", "advance 0.2\ninspect view:EmailView\n", sent);
        open("a mail", "click view:EmailView/emailScrollView/0\nadvance 0.3\ninspect view:EmailContentView\n",
             sent);
        consoletest::Play(run, screentour::kTourClose);

        // The drone's gift, once it flies over the board.
        for (int wait = 0;
             wait < 70 && !consoletest::Play(run, "advance 1\nstate\n").at(1)["drone"]["flying"]; ++wait)
        {
        }
        open("drone gift", "advance 4\ntap drone\nadvance 0.5\ninspect view:UFOGiftView\n");
        consoletest::Play(run, screentour::kTourClose);

        // The jump prompt, offered for sure.
        {
            engine::World::Scope scope(run.World());
            for (auto& row : ::DBConfigManager::Instance().cfgFreeUpgradeMgr().list)
            {
                row->rate = 99;
            }
            auto& jump = Com::Orvane::Scripts::Module::Jump::JumpModel::Instance();
            jump.Trigger(9);
            jump.SetTriggerCD(0);
            ASSERT_NE(jump.Trigger(9), nullptr) << lang;
        }
        open("jump prompt", "advance 0.5\ninspect view:JumpView\n");
        consoletest::Play(run, screentour::kTourClose);

        // No answer from the server for over a minute: the warning over everything.
        consoletest::Play(run, "advance 75\n");
        ASSERT_TRUE(consoletest::Play(run, "state\n").at(0)["net"]["noNetworkWarning"]) << lang;
        open("network panel", "advance 0.2\n");
    }
}

} // namespace
