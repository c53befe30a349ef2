// The settings page's language switch and feedback form, played through the console.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/modules/informationpage/InsideSettingPageView.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// PAST_THE_GUIDE has to expand to a string literal, since it is joined to the commands by
// adjacency. The settings are a tab of the profile page, so that page is opened and given half a
// second before its toggle is clicked.
const char* kOpenSettings = PAST_THE_GUIDE "advance 1\nclick main:role\nadvance 0.5\n"
                                           "click view:InfomationPageView/settingToggle\nadvance 0.3\n";

// The main page's caption of its sell bin.
std::string SellCaption(lapmerge::GameRun& run)
{
    // GameObject::Find names no world; the scope points it at this run's world.
    engine::World::Scope scope(run.World());
    auto* bin = engine::GameObject::Find("MainWindow/BackGround/MainPageView/m_Delete/Caption");
    auto* text = bin ? bin->GetComponent<engine::ui::Text>() : nullptr;
    // A missing object or text gives an empty caption, which fails the comparison instead of
    // crashing the test.
    return text ? text->text() : std::string();
}

TEST(SettingsPage, TheLanguageSwitchRelaunchesInTheChosenLanguageAndTheSaveKeepsIt)
{
    auto options = consoletest::FixedStart(3);
    // With an English locale, Chinese captions after a restart can only come from the saved
    // choice.
    options.locale = "en_US.UTF-8";
    lapmerge::GameRun run(options);
    auto answers = consoletest::Play(run, std::string(kOpenSettings) + "inspect view:InfomationPageView\n");
    auto fields = answers.back()["fields"];
    EXPECT_EQ(fields["languageEnglish"]["toggle"], true);
    EXPECT_EQ(fields["languageChinese"]["toggle"], false);

    answers =
        consoletest::Play(run, "click view:InfomationPageView/languageChinese\nadvance 0.1\nadvance 3\n");
    EXPECT_TRUE(answers.front()["ok"]) << answers.front().dump();
    {
        // The world is asked for again after the relaunch, not kept from before it, and the block
        // ends the scope before the console plays on.
        engine::World::Scope scope(run.World());
        EXPECT_EQ(Com::Orvane::Core::LanguageManager::Instance().Language(), "zh");
    }
    EXPECT_EQ(SellCaption(run), "出售") << "the relaunched game shows its captions in Chinese";

    // The choice outlives a restart, whatever the locale says.
    consoletest::Play(run, "restart\nadvance 3\n");
    EXPECT_EQ(SellCaption(run), "出售");
    // The restart closed the page, so it is opened again before its toggles are read.
    answers =
        consoletest::Play(run, "click main:role\nadvance 0.5\nclick view:InfomationPageView/settingToggle\n"
                               "advance 0.3\ninspect view:InfomationPageView\n");
    EXPECT_EQ(answers.back()["fields"]["languageChinese"]["toggle"], true);

    // Back to English.
    consoletest::Play(run, "click view:InfomationPageView/languageEnglish\nadvance 0.1\nadvance 3\n");
    EXPECT_EQ(SellCaption(run), "SELL");
}

TEST(SettingsPage, FeedbackIsWrittenBesideTheSaveWithTheVersionAndTheAlertSaysWhere)
{
    lapmerge::GameRun run(consoletest::FixedStart(3));
    // The form writes into the save's own folder. A file left by an earlier run would break the
    // check that an empty form writes nothing, so it goes first.
    auto file = std::filesystem::path(run.SavePath()).parent_path() / "feedback.txt";
    std::filesystem::remove(file);
    // The first "state" takes the alerts raised so far, which leaves the last one with only the
    // answer to the empty form.
    auto answers = consoletest::Play(
        run, std::string(kOpenSettings) + "click view:InfomationPageView/feedbackButton\nadvance 0.5\n"
                                          "state\nclick view:FeedbackView/sendButton\nadvance 0.2\nstate\n");
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written for an empty form";
    EXPECT_EQ(answers.back()["alerts"], nlohmann::json::parse(R"(["Write a few words first"])"));

    // The blanks around the text are deliberate: the file must hold the words trimmed, on a line
    // of their own.
    answers =
        consoletest::Play(run, "advance 3\ntype view:FeedbackView/inputField \"  The wheel is great \"\n"
                               "click view:FeedbackView/sendButton\nadvance 0.2\nstate\n");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(std::string("version ") +
                              Com::Orvane::Scripts::Module::InformationPage::InsideSettingPageView::Version),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("\nThe wheel is great\n"), std::string::npos) << text.str();
    auto alerts = answers.back()["alerts"];
    // Fatal on purpose, because alerts[0] is read next.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].get<std::string>().find(file.string()), std::string::npos)
        << "the alert names the file";
    std::filesystem::remove(file);
}

} // namespace
