// The profile, the rename popup, the settings and the leaderboard, played through the console on a
// loaded game as a player would.
#include "app/console/Console.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"
#include "game/ui/AudioManager.h"
#include "tests/app/console/ConsoleScript.h"
#include "tests/game/persistence/FakeTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using consoletest::Play;

lapmerge::RunOptions Options()
{
    return consoletest::FixedFirstStart(5);
}

// Starts each test on a game already past the guide. Profile and Close work as a pair: Profile
// clicks its way in from the main screen, so a test that needs a fresh page closes the old one
// first. Play returns one answer for each command, which is why the tests below pick answers by
// index.
class ProfileRun : public consoletest::ConsoleRun
{
  protected:
    ProfileRun() : ConsoleRun(Options()) {}
    // PAST_THE_GUIDE is a string literal joined to the commands after it, so both go to the
    // console as one script.
    void SetUp() override { Play(run, PAST_THE_GUIDE "advance 2\n"); }
    // Opens the profile and answers the inspection of the page after `script` ran on it.
    nlohmann::json Profile(const std::string& script = "")
    {
        // The script is pasted between two commands, so it must end with a newline or its last
        // command would run into `inspect`.
        auto a = Play(run, "click main:role\nadvance 0.5\n" + script + "inspect view:InfomationPageView\n");
        for (const auto& answer : a)
        {
            // A command that fails is reported here with its whole answer, so a mistyped path does
            // not show up only as a missing field later.
            EXPECT_TRUE(answer["ok"]) << answer.dump();
        }
        // The fields are a copy taken at the end of the script; what changes on the page
        // afterwards needs another `inspect`.
        return a.back()["fields"];
    }
    void Close() { Play(run, "click view:InfomationPageView/closeButton\nadvance 0.5\n"); }
    nlohmann::json Alerts() { return State()["alerts"]; }
};

TEST_F(ProfileRun, RunwayLevelsShowClampedAndTheEmptySlotAtZero)
{
    struct Case
    {
        int level;
        const char* sprite;
        const char* text;
        const char* levelText;
    };
    // Level 12 is above the highest card and shows as level 10, while level 0 shows the
    // placeholder picture with both texts empty. The sprite names put a zero before the number
    // instead of padding it to two digits: 1 gives 01 and 10 gives 010.
    const Case cases[] = {
        {0, "Images/Mall_main/Mall_03", "", ""},
        {1, "Images/Equipment_main/Equip_Card_01", "All kart gains increase by 5%", "Lv.1"},
        {12, "Images/Equipment_main/Equip_Card_010", "All kart gains increase by 5%", "Lv.10"},
    };
    for (const auto& c : cases)
    {
        // Set while the page is closed, so this loop checks what the page reads on opening.
        Play(run, "set RoleRunwayLevel " + std::to_string(c.level) + "\n");
        auto f = Profile();
        EXPECT_EQ(f["equipItemImage_1"]["sprite"], c.sprite) << c.level;
        EXPECT_EQ(f["equipText_1"]["text"], c.text) << c.level;
        EXPECT_EQ(f["equipLevelText_1"]["text"], c.levelText) << c.level;
        Close();
    }
    // The open page follows the model.
    Play(run, "set RoleRunwayLevel 0\nset RoleDiscountLevel 0\n");
    // Both values change after the page has opened and before it is inspected, so 2 and 42 can
    // show only if the open page takes up changes.
    auto f = Profile("set RoleDiscountLevel 2\nset RoleRank 42\n");
    EXPECT_EQ(f["equipItemImage_2"]["sprite"], "Images/Equipment_main/Equip_run_02");
    EXPECT_EQ(f["equipText_2"]["text"], "All kart prices are reduced by 2%");
    EXPECT_EQ(f["equipLevelText_2"]["text"], "Lv.2");
    EXPECT_EQ(f["rankingText"]["text"], "42");
}

TEST_F(ProfileRun, BadgesUpToTheLevelAreOnAndTheOthersLeadToTheTasks)
{
    Play(run, "set RoleAchievement 3\n");
    auto f = Profile("click view:InfomationPageView/honourToggle\nadvance 0.2\n");
    EXPECT_EQ(f["honourNumberText"]["text"], "3");
    for (int k = 0; k < 10; ++k)
    {
        // Indexes count from 0 and badges from 1: with level 3, indexes 0 to 2 are on and 3 to 9
        // are off.
        EXPECT_EQ(f["badges/" + std::to_string(k)]["toggle"], k < 3) << "badge " << k + 1;
    }
    // Choosing the badge tab also has to hide the player's own page.
    EXPECT_FALSE(f["playerInfoPage"]["active"]);
    auto a = Play(run, "click view:InfomationPageView/buttons/0\nadvance 0.2\n");
    EXPECT_TRUE(Alerts().empty()) << "a reached badge does nothing";
    // An unreached badge leads to the task window.
    a = Play(run, "click view:InfomationPageView/buttons/3\nadvance 0.2\ninspect view:TaskView\n");
    EXPECT_TRUE(Alerts().empty());
    EXPECT_TRUE(a.back()["ok"]) << a.back().dump();

    // Reaching a badge while the page is open switches it on.
    a = Play(run, "set RoleAchievement 4\ninspect view:InfomationPageView\n");
    // Index 3 is the fourth badge, which was off at level 3 and which level 4 just reaches.
    EXPECT_EQ(a.back()["fields"]["badges/3"]["toggle"], true);
}

TEST_F(ProfileRun, RenameKeepsToTheRuleAndReachesThePage)
{
    // The popup opens holding the current name, so the name is emptied first to see the submit
    // button in its off state.
    Play(run, "set RoleName \"\"\n");
    Profile();
    auto a =
        Play(run, "click view:InfomationPageView/editNameButton\nadvance 0.5\ninspect view:EditNameView\n"
                  "type view:EditNameView/inputField \"Ada-Swift\"\ninspect view:EditNameView\n"
                  "click view:EditNameView/submitButton\nadvance 0.3\nstate\n");
    EXPECT_EQ(a[2]["fields"]["submitButton"]["interactable"], false) << "off while the input is empty";
    EXPECT_EQ(a[2]["fields"]["submitButton"]["sprite"], "Images/Button/Button_13");
    EXPECT_EQ(a[4]["fields"]["submitButton"]["interactable"], true);
    EXPECT_EQ(a[4]["fields"]["submitButton"]["sprite"], "Images/Button/Button_14");
    // The button came on for "Ada-Swift", so the hyphen is refused on submitting and not while
    // typing. The name must then still be empty.
    EXPECT_EQ(a[7]["alerts"], nlohmann::json::array({"Format error"}));
    EXPECT_EQ(a[7]["player"]["RoleName"], "");

    // Start again from an empty field: the popup stays open after a refusal.
    Play(run, "click view:EditNameView/closeButton\nadvance 0.3\nadvance 3\n");
    a = Play(run,
             "click view:InfomationPageView/editNameButton\nadvance 0.5\n"
             "type view:EditNameView/inputField \"  Ada  Swift  \"\n"
             "click view:EditNameView/submitButton\nadvance 0.3\nstate\ninspect view:InfomationPageView\n");
    // Spaces at both ends are cut off, while the two between the words are kept.
    EXPECT_EQ(a[5]["player"]["RoleName"], "Ada  Swift");
    EXPECT_EQ(a[5]["alerts"], nlohmann::json::array({"Name changed"}));
    EXPECT_EQ(a[6]["fields"]["playerNameText"]["text"], "Ada  Swift");
}

// The rename field opens holding the name: `type` replaces it, as selecting all and typing does, and
// `key` takes Backspace, a letter and Enter into the field that has the keyboard.
TEST_F(ProfileRun, TypeReplacesTheTextAndKeysEditIt)
{
    Play(run, "set RoleName \"Old Name\"\n");
    Profile();
    auto a = Play(run, "click view:InfomationPageView/editNameButton\nadvance 0.5\n"
                       "type view:EditNameView/inputField \"Adb\"\nkey Backspace\nkey a\nkey B\n"
                       "inspect view:EditNameView\nkey Enter\n");
    for (const auto& answer : a)
    {
        EXPECT_TRUE(answer["ok"]) << answer.dump();
    }
    // "Adb" loses its last letter to Backspace, then gains "a" and "B" in the case they were
    // given.
    EXPECT_EQ(a[6]["fields"]["inputField"]["text"], "AdaB");
    EXPECT_EQ(a[4]["did"], "typed a") << "a letter goes to the field, not to the game's hotkeys";
    // Closing the popup takes the keyboard away from its field, so the same key is now refused
    // with a reason.
    auto none = Play(run, "click view:EditNameView/closeButton\nadvance 0.3\nkey Backspace\n");
    EXPECT_EQ(none[2]["error"], "no text box has the keyboard (type into one first)");
}

// A field on a page not shown still tells what it holds, beside "active" false.
TEST_F(ProfileRun, InspectGivesAHiddenFieldsText)
{
    // Goes to the settings and back again, which leaves the version text on a page that is no
    // longer shown.
    auto f = Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n"
                     "click view:InfomationPageView/playerInfoToggle\nadvance 0.2\n");
    EXPECT_EQ(f["versionText"]["active"], false) << f["versionText"].dump();
    EXPECT_EQ(f["versionText"]["text"], "0.1.1") << f["versionText"].dump();
}

TEST_F(ProfileRun, AnAccountSecretEnteredOnTheSettingsPageContinuesItsAccount)
{
    lapmerge::testing::FakeTransport* fake = nullptr;
    {
        engine::World::Scope scope(run.World());
        auto t = std::make_unique<lapmerge::testing::FakeTransport>();
        // The pointer is taken before the move, which empties `t`. HttpManager receives the
        // transport, and the test goes on using it through `fake` to read requests and answer
        // them.
        fake = t.get();
        Com::Orvane::Core::HttpManager::SetTransport(std::move(t));
        Com::Orvane::Core::RequestDomain::SetHost("http://game.test");
    }
    // A version other than 0 makes the last check of this test mean something: taking over the
    // other account must bring it back to 0.
    Play(run, "set DataVersion 500\n");
    auto f = Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n");
    // The refused cases must leave this id in place, so it is read before anything is entered.
    std::string own = f["userId"]["text"];
    struct Case
    {
        const char* typed;
        const char* secret;  // what goes to the server
        const char* answer;  // the server's answer to the secret, or nothing when none is asked
        const char* account; // the account afterwards
        const char* alert;
    };
    const char* unknown = "No account has this secret (or the server did not answer)";
    // Blank input and a secret the server refuses end in the same alert, and only the third case
    // changes the account. Its spaces are there to show that the secret is trimmed before it is
    // sent.
    const Case cases[] = {
        {"   ", "", nullptr, "", unknown},
        {"not-a-secret", "not-a-secret", R"({"code":3,"msg":"no account has this secret"})", "", unknown},
        {"  0123abcd  ", "0123abcd", R"({"code":0,"result":{"id_account":"racer-9"}})", "racer-9",
         "Account set: its progress comes with the next sync"},
    };
    for (const auto& c : cases)
    {
        // Each case on a freshly opened page, whose input starts empty.
        Close();
        Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n");
        // Emptied for each case, so that the last entry is the request this case made and not one
        // from before.
        fake->sent.clear();
        Play(run, std::string("type view:InfomationPageView/accountInput \"") + c.typed +
                      "\"\nclick view:InfomationPageView/accountButton\nadvance 0.1\n");
        if (c.answer)
        {
            ASSERT_FALSE(fake->sent.empty()) << c.typed;
            const auto& ask = fake->sent.back().request;
            EXPECT_EQ(ask.url, "http://game.test/account") << c.typed;
            // The secret goes in a header, trimmed, and never in the URL.
            ASSERT_EQ(ask.headers.size(), 1u) << c.typed;
            EXPECT_EQ(ask.headers[0], (std::pair<std::string, std::string>{"X-Account-Secret", c.secret}));
            EXPECT_EQ(ask.url.find(c.secret), std::string::npos);
            // The error passed along follows from the body: code 3 is answered as "HTTP 403", code
            // 0 with no error.
            bool refused = std::string(c.answer).find("\"code\":0") == std::string::npos;
            fake->Answer(fake->sent.back().id, c.answer, refused ? "HTTP 403" : "");
        }
        auto a = Play(run, "advance 0.2\nstate\ninspect view:InfomationPageView\n");
        // An empty account in the table means that the game's own id must still be there.
        std::string account = *c.account ? c.account : own;
        EXPECT_EQ(a[1]["player"]["IdAccount"], account) << c.typed;
        EXPECT_EQ(a[1]["alerts"], nlohmann::json::array({c.alert})) << c.typed;
        EXPECT_EQ(a[2]["fields"]["userId"]["text"], account) << c.typed;
    }
    // The other account's records are taken on the next sync.
    EXPECT_EQ(Play(run, "get DataVersion\n")[0]["value"], 0);
}

// The key that moves the game to another device goes to the clipboard on asking, and is never shown.
TEST_F(ProfileRun, TheAccountKeyIsCopiedNotShown)
{
    Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n");
    auto a = Play(run, "click view:InfomationPageView/copySecretButton\nadvance 0.2\nstate\n");
    // Only the newest alert is compared, so older ones still on screen do not matter.
    EXPECT_EQ(a.back()["alerts"].back(),
              "No account key yet: it comes with the first connection to the game server");
    {
        // Puts a key in place directly, as no server takes part in this test. The scope makes this
        // run's world the current one for the call.
        engine::World::Scope scope(run.World());
        Com::Orvane::Core::AccountSecret::Set("k3y-0f-th1s-acc0unt");
    }
    a = Play(run, "click view:InfomationPageView/copySecretButton\nadvance 0.2\nstate\n"
                  "inspect view:InfomationPageView\n");
    EXPECT_EQ(a[2]["alerts"].back(), "Account key copied: enter it on your other device to play on there");
    // The whole answer is searched as text, so the key would be found in whichever field it turned
    // up.
    EXPECT_EQ(a[3].dump().find("k3y-0f-th1s-acc0unt"), std::string::npos) << "the key is not on the page";
    engine::World::Scope scope(run.World());
    EXPECT_EQ(run.World().ClipboardText(), "k3y-0f-th1s-acc0unt");
}

TEST_F(ProfileRun, SettingsAreKeptAcrossARelaunch)
{
    auto f = Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n");
    EXPECT_EQ(f["versionText"]["text"], "0.1.1");
    EXPECT_EQ(f["backgroundMusicToggle"]["toggle"], true);
    // Each click flips a setting from its starting state: music and effects go off, full screen
    // goes on.
    auto a = Play(run, "click view:InfomationPageView/backgroundMusicToggle\n"
                       "click view:InfomationPageView/musicEffectToggle\n"
                       "click view:InfomationPageView/fullScreenToggle\n"
                       "click view:InfomationPageView/copyIdButton\nadvance 0.2\nstate\n");
    EXPECT_EQ(a.back()["player"]["BackgroundMusicOn"], false);
    EXPECT_EQ(a.back()["player"]["MusicEffectOn"], false);
    {
        engine::World::Scope scope(run.World());
        EXPECT_TRUE(run.World().FullScreen());
        // The clipboard must hold the account id exactly as the state reports it.
        EXPECT_EQ(run.World().ClipboardText(), a.back()["player"]["IdAccount"].get<std::string>());
        // An empty group is tested first because `front()` must not be called on one. Either no
        // music source exists or the first one is silent.
        EXPECT_TRUE(Com::Orvane::Core::AudioManager::Instance().GetGroup("BGM").empty() ||
                    !Com::Orvane::Core::AudioManager::Instance().GetGroup("BGM").front()->IsPlaying());
    }

    a = Play(run, "restart\nadvance 2\nstate\n");
    EXPECT_EQ(a.back()["player"]["BackgroundMusicOn"], false);
    EXPECT_EQ(a.back()["player"]["MusicEffectOn"], false);
    {
        engine::World::Scope scope(run.World());
        EXPECT_TRUE(run.World().FullScreen()) << "full screen is restored at start-up";
    }
    // The toggles are checked as well as the stored values, since the page has to set them from
    // the model when it opens.
    f = Profile("click view:InfomationPageView/settingToggle\nadvance 0.2\n");
    EXPECT_EQ(f["backgroundMusicToggle"]["toggle"], false);
    EXPECT_EQ(f["musicEffectToggle"]["toggle"], false);
    EXPECT_EQ(f["fullScreenToggle"]["toggle"], true);
}

// The rivals are the player's neighbours on the board; a player without a place reads "Not ranked
// yet" on one line, with every rival ahead.
TEST_F(ProfileRun, TheRankListShowsThePlayerAndItsNeighbours)
{
    Play(run, "set RoleRank 1000\nset RoleName \"Ada\"\nset RoleHistoryGold 5000\n");
    // The list is inspected twice, at its top in answer 4 and after scrolling to 0, its bottom
    // end, in the last answer.
    auto a = Play(
        run, "click main:role\nadvance 0.5\nclick view:InfomationPageView/achivementButton\nadvance 0.5\n"
             "inspect view:RankView\nscroll ui:Menu/RankView/Panel/scrollView 0\nadvance 0.3\n"
             "inspect view:RankView\n");
    const auto& top = a[4]["fields"];
    EXPECT_EQ(top["myRankView"]["text"], "1000 | Ada | 5,000");
    // With the player at 1000 the list runs from 501 to 1500, that is 499 places ahead and 500
    // behind. The separator is part of the comparison, so a longer number starting with the same
    // digits does not pass.
    EXPECT_EQ(top["scrollView"]["rows"][0].get<std::string>().substr(0, 6), "501 | ");
    const auto& rows = a.back()["fields"]["scrollView"]["rows"];
    ASSERT_FALSE(rows.empty());
    std::string last = rows.back();
    EXPECT_EQ(last.substr(0, 7), "1500 | ");
    // Takes what follows the last separator, the row's amount, by stepping over its three
    // characters.
    EXPECT_EQ(last.substr(last.rfind(" | ") + 3), "1,500");

    // Two steps back close the rank list and then the profile. The rank set here is the largest
    // 32-bit int, which marks a player without a place.
    Play(run, "back\nadvance 0.3\nback\nadvance 0.3\nset RoleRank 2147483647\n");
    a = Play(run, "click main:role\nadvance 0.5\ninspect view:InfomationPageView\n"
                  "click view:InfomationPageView/achivementButton\nadvance 0.5\ninspect view:RankView\n");
    EXPECT_EQ(a[2]["fields"]["rankingText"]["text"], "Not ranked yet");
    const auto& unranked = a.back()["fields"];
    EXPECT_EQ(unranked["myRankView"]["text"], "Not ranked yet | Ada | 5,000");
    // Without a place of its own to centre on, the list starts at the first rank.
    EXPECT_EQ(unranked["scrollView"]["rows"][0].get<std::string>().substr(0, 4), "1 | ");
    engine::World::Scope scope(run.World());
    auto* place =
        engine::GameObject::Find("MainWindow")->FindChild("Menu/RankView/Panel/myRankView/rankNumText");
    ASSERT_NE(place, nullptr);
    auto* text = place->GetComponent<engine::ui::Text>();
    glm::vec2 box = engine::ui::RectTransform::Of(place)->Size();
    // Lays the text out at the width of its box, so a line break or an overflow shows in the
    // measured lines.
    auto layout = text->Layout(box.x);
    EXPECT_EQ(layout.lineWidths.size(), 1u) << "one line";
    EXPECT_LE(layout.width, box.x);
    // A lower limit on the font size, so that the text cannot pass as one line merely by becoming
    // too small to read.
    EXPECT_GE(text->fontSize, 18);
}

} // namespace
