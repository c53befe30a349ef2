// The tutorial's rules, on a loaded game with guides of the test's own: each kind of step and how
// it advances, a target that is missing, a level guide that waits for the running one, the first
// guide's end, and a relaunch in the middle of the first guide.
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/config/CfgGuideHelp.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/guide/GuideModel.h"
#include "game/persistence/GameDataManager.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <unistd.h>

namespace {

namespace Guide = Com::Orvane::Scripts::Module::Guide;
using consoletest::Play;

constexpr const char* kBuyButton = "MainWindow/BackGround/MainPageView/m_BuyButton";

class GuideRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("lapmerge-guide-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        run.reset();
        std::filesystem::remove_all(dir);
    }

    lapmerge::RunOptions Options(bool skipGuide) const
    {
        lapmerge::RunOptions o;
        o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
        o.utcOffsetSeconds = 0;
        o.seed = 4;
        o.skipFirstGuide = skipGuide;
        o.savePath = (dir / "save.db").string();
        return o;
    }
    // A played save (level 2, no guide running), then a launch on it that shows guides.
    void LaunchPlayed(bool firstGuideOver = true)
    {
        {
            lapmerge::GameRun setup(Options(true));
            Play(setup, std::string("advance 1\nset RoleUnlockHero 2\nset IsFristGuideOver ") +
                            (firstGuideOver ? "1" : "0") + "\nadvance 1\nquit\n");
        }
        run = std::make_unique<lapmerge::GameRun>(Options(false));
        Play(*run, "advance 2\n");
    }
    void Start(int id, std::vector<CfgGuideHelp> steps)
    {
        auto& kept = guides.emplace_back(std::move(steps));
        for (auto& r : kept)
        {
            r.guide_id = id;
        }
        Guide::GuideEvent e(Guide::GuideEvent::START_UP);
        for (const auto& r : kept)
        {
            e.Data.push_back(&r);
        }
        engine::World::Scope scope(run->World());
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
    static CfgGuideHelp Step(int step, int kind, std::string target = "0", std::string text = "")
    {
        CfgGuideHelp r;
        r.guide_step = step;
        r.guide_type = kind;
        r.button_pos = std::move(target);
        r.content_text = std::move(text);
        return r;
    }
    nlohmann::json GuideState() { return Play(*run, "state\n").at(0)["guide"]; }
    // The step on screen once it is prepared.
    nlohmann::json Shown()
    {
        Play(*run, "advance 0.6\n");
        return GuideState();
    }
    nlohmann::json Do(const nlohmann::json& guide)
    {
        return Play(*run, guide["action"].get<std::string>() + "\n").at(0);
    }
    bool IsGuide()
    {
        engine::World::Scope scope(run->World());
        return Guide::GuideModel::IsGuide();
    }

    std::filesystem::path dir;
    std::unique_ptr<lapmerge::GameRun> run;
    // The rows of the test's guides; the guide keeps pointers to them.
    std::list<std::vector<CfgGuideHelp>> guides;
};

TEST_F(GuideRun, EachKindOfStepShowsItsPromptAndAdvancesOnItsAction)
{
    LaunchPlayed();
    ASSERT_TRUE(GuideState().is_null());
    // The button path is written with "\": it finds the same button.
    std::string backslashed = kBuyButton;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    Start(20001, {Step(1, 1, "0", "Hello"), Step(2, 2, backslashed), Step(3, 7), Step(4, 3),
                  Step(5, 5, kBuyButton, "Buy"), Step(6, 1, "0", "Last")});

    auto g = GuideState();
    EXPECT_EQ(g["step"], 1);
    EXPECT_TRUE(g["action"].is_null()) << "a step is prepared for half a second";
    g = Shown();
    EXPECT_EQ(g["kind"], 1);
    EXPECT_EQ(g["action"], "click view:GuideView/m_DialogueBtn");
    EXPECT_FALSE(Play(*run, "click main:ShopButton\n").at(0)["ok"]) << "the mask takes every other touch";
    EXPECT_EQ(GuideState()["step"], 1);
    ASSERT_TRUE(Do(g)["ok"]);

    g = Shown();
    EXPECT_EQ(g["step"], 2);
    EXPECT_EQ(g["target"], kBuyButton);
    EXPECT_EQ(g["action"], "click ui:BackGround/MainPageView/m_BuyButton");
    EXPECT_GT(g["hole"]["halfWidth"].get<double>(), 0.0) << "the hole lets the button through";
    ASSERT_TRUE(Do(g)["ok"]);

    // Step 3 is of no known kind and step 4 finds no vehicle on the track to tap: each passes as soon
    // as it is prepared.
    Play(*run, "advance 1\n");
    g = Shown();
    EXPECT_EQ(g["step"], 5);
    EXPECT_EQ(g["kind"], 5);
    EXPECT_EQ(g["action"], "click view:GuideView/m_CloseUnlcok");
    ASSERT_TRUE(Do(g)["ok"]);
    Play(*run, "advance 1\n");
    EXPECT_EQ(GuideState()["step"], 5) << "the icon flies to its button first";
    Play(*run, "advance 1.2\n");
    g = Shown();
    EXPECT_EQ(g["step"], 6);
    ASSERT_TRUE(Do(g)["ok"]);

    // The guide has no step 7: it ends, its screen goes and the board takes touches again.
    Play(*run, "advance 0.1\n");
    EXPECT_TRUE(GuideState().is_null());
    EXPECT_FALSE(IsGuide());
    EXPECT_TRUE(Play(*run, "click main:ShopButton\n").at(0)["ok"]);
}

TEST_F(GuideRun, AMissingTargetEndsItsStepWithOneLogLine)
{
    LaunchPlayed();
    engine::LogCapture log;
    {
        engine::World::Scope scope(run->World());
        Com::Orvane::Core::OVDebug::SetCloseDebug(false);
    }
    Start(20001, {Step(1, 2, "MainWindow/BackGround/MainPageView/m_NoSuchButton"), Step(2, 1, "0", "Next")});
    auto g = Shown();
    EXPECT_EQ(g["step"], 2) << "the screen is not left locked under the mask";
    EXPECT_EQ(g["kind"], 1);
    int lines = 0;
    for (const auto& l : log.Lines())
    {
        lines += l.text.find("组件配置错误进入下一步") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    engine::World::Scope scope(run->World());
    Com::Orvane::Core::OVDebug::SetCloseDebug(true);
}

TEST_F(GuideRun, ALevelGuideWaitsUntilTheRunningGuideEnds)
{
    LaunchPlayed();
    Start(20001, {Step(1, 1, "0", "First")});
    Start(20002, {Step(1, 1, "0", "Second"), Step(2, 1, "0", "Second, two")});
    auto g = Shown();
    EXPECT_EQ(g["id"], 20001) << "the running guide keeps the screen";
    ASSERT_TRUE(Do(g)["ok"]);
    g = Shown();
    EXPECT_EQ(g["id"], 20002);
    EXPECT_EQ(g["step"], 1) << "the waiting guide starts from its first step";
}

TEST_F(GuideRun, AskingForStepThirteenEndsTheFirstGuideForGood)
{
    LaunchPlayed(false);
    Start(Guide::GuideModel::FirstGuide, {Step(1, 1, "0", "Hello")});
    EXPECT_EQ(Shown()["id"], Guide::GuideModel::FirstGuide);
    {
        engine::World::Scope scope(run->World());
        Guide::GuideEvent e(Guide::GuideEvent::NEXT);
        e.Step = Guide::GuideModel::FirstGuideLastStep;
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
    EXPECT_TRUE(GuideState().is_null()) << "the guide has no step 13: it ends";
    EXPECT_EQ(Play(*run, "get IsFristGuideOver\n").at(0)["value"], 1);
}

TEST_F(GuideRun, ARelaunchInTheFirstGuideResumesAtTheFirstUnfinishedStep)
{
    // A new player: the first guide starts by itself. Steps 1 to 3 are done (two karts bought).
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    Play(*run, "advance 2\n");
    for (int step = 1; step <= 3; ++step)
    {
        auto g = Shown();
        ASSERT_EQ(g["step"], step);
        ASSERT_TRUE(Do(g)["ok"]);
        Play(*run, "advance 2\n");
    }
    auto before = Play(*run, "state\n").at(0);
    EXPECT_EQ(before["guide"]["step"], 4);
    Play(*run, "quit\n");
    run.reset(); // the save is free again
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    auto after = Play(*run, "advance 2\nstate\n").at(1);
    EXPECT_EQ(after["guide"]["id"], Guide::GuideModel::FirstGuide);
    EXPECT_EQ(after["guide"]["step"], 4) << "taken up where the player stopped";
    EXPECT_EQ(after["player"]["RoleGold"], before["player"]["RoleGold"]) << "no fresh 500 coins";
    EXPECT_EQ(after["slots"], before["slots"]) << "the bought karts stay";
}

// The merge step picks the first two occupied slots whatever they hold. A player who quits while the
// kart of step 10 is still being called back (0.3 s) comes back to step 11 with that kart out on the
// track; at step 12, merging into it would leave its twin racing, paying laps for a kart the apron no
// longer has. The step passes instead and the board stays as it was.
TEST_F(GuideRun, AMergeStepOntoAKartOutRacingPassesAndLeavesTheBoardAlone)
{
    {
        lapmerge::GameRun setup(Options(true));
        auto a = Play(setup, "advance 1\n" PAST_THE_GUIDE "click main:buy\nadvance 1\nclick main:buy\n"
                             "advance 1\nstate\n");
        int last = 0;
        for (const auto& slot : a.back()["slots"])
        {
            last = slot["level"] == 1 ? slot["id"].get<int>() : last;
        }
        ASSERT_GT(last, 0);
        Play(setup, "tap slot:" + std::to_string(last) + "\nadvance 1\nset IsFristGuideOver 0\n");
        {
            engine::World::Scope scope(setup.World());
            Com::Orvane::Core::GameDataManager::SetInt(Guide::GuideCommand::FirstGuideStepKey, 12);
        }
        Play(setup, "quit\n");
    }
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    auto before = Play(*run, "advance 2\nstate\n").at(1);
    ASSERT_EQ(before["track"]["levels"], nlohmann::json::array({1}));
    auto g = Shown();
    if (g["step"] == 12)
    {
        Do(g);
        Play(*run, "advance 0.5\n");
        g = Shown();
    }
    auto after = Play(*run, "state\n").at(0);
    EXPECT_EQ(g["step"], 13) << "the step that cannot be done passes";
    EXPECT_EQ(after["slots"], before["slots"]) << "no merge: both karts and their save entries stay";
    EXPECT_EQ(after["track"]["levels"], nlohmann::json::array({1}));
    EXPECT_EQ(after["player"]["HeroCount"], 1);
    EXPECT_EQ(after["player"]["HeroProfit"], before["player"]["HeroProfit"]);
}

} // namespace

namespace {

// Plays the drone guide from its first step to its end: the dialogue waits for the drone, the drone
// comes to its point and is tapped, the last dialogue is pressed. Answers the steps seen.
std::vector<int> PlayDroneGuide(lapmerge::GameRun& run)
{
    std::vector<int> seen;
    for (int i = 0; i < 80; ++i)
    {
        auto s = Play(run, "advance 0.5\nstate\n").at(1);
        const auto& g = s["guide"];
        if (g.is_null() || g["id"] != Guide::GuideModel::DroneGuide)
        {
            break;
        }
        if (seen.empty() || seen.back() != g["step"])
        {
            seen.push_back(g["step"].get<int>());
        }
        if (!g["action"].is_null())
        {
            EXPECT_TRUE(Play(run, g["action"].get<std::string>() + "\n").at(0)["ok"]) << g.dump();
        }
    }
    return seen;
}

} // namespace

// Vehicle level 5 first reached while another guide is on screen: the tutorial drone waits for its
// own guide, which waits for the one showing; the drone's steps go to its guide, not to the one on
// screen, and its first dialogue ends when the drone arrives.
TEST_F(GuideRun, TheTutorialDroneWaitsForItsGuideWhileAnotherShows)
{
    LaunchPlayed();
    Start(20001, {Step(1, 1, "0", "First"), Step(2, 1, "0", "First, two")});
    auto g = Shown();
    ASSERT_EQ(g["id"], 20001);
    Play(*run, "set RoleUnlockHero 5\nadvance 20\n");
    auto s = Play(*run, "state\n").at(0);
    EXPECT_EQ(s["guide"]["id"], 20001) << "the drone's guide waits behind the one on screen";
    EXPECT_EQ(s["guide"]["step"], 1) << "the drone moved the guide on screen";
    EXPECT_FALSE(s["drone"]["flying"]) << "the drone flies before its guide shows";
    ASSERT_TRUE(Do(s["guide"])["ok"]);
    ASSERT_TRUE(Do(Shown())["ok"]);
    EXPECT_EQ(PlayDroneGuide(*run), (std::vector<int>{1, 2, 3}));
    s = Play(*run, "advance 0.5\nstate\n").at(1);
    EXPECT_TRUE(s["guide"].is_null());
    EXPECT_FALSE(IsGuide()) << "the screen stays masked";
}

// The M hotkey obeys a guide's mask as a tap on Merge all would; with the guide off the screen after
// a relaunch, M merges the two level-4 karts and the drone guide runs to its end.
TEST_F(GuideRun, TheMergeKeyObeysTheMaskAndTheDroneGuideEndsAfterARelaunch)
{
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    Play(*run,
         "advance 2\nset IsFristGuideOver 1\nrestart\nadvance 2\nset RoleLevel 3\nset RoleUnlockHero 4\n"
         "advance 1\nbuy 4\nbuy 4\nadvance 1\nset RoleUnlockHero 3\nadvance 1\n");
    auto g = GuideState();
    ASSERT_FALSE(g.is_null());
    EXPECT_EQ(g["id"], 10001) << "the speed guide of level 3 is on screen";
    auto key = Play(*run, "key M\nadvance 5\nstate\n");
    EXPECT_FALSE(key.at(0)["ok"]) << "M reached the board through the mask";
    EXPECT_EQ(key.at(2)["guide"]["id"], 10001);
    EXPECT_EQ(key.at(2)["guide"]["step"], 1);
    EXPECT_FALSE(key.at(2)["drone"]["flying"]);

    Play(*run, "restart\nadvance 2\n");
    EXPECT_TRUE(GuideState().is_null()) << "a relaunch leaves no guide on screen";
    EXPECT_EQ(Play(*run, "key M\n").at(0)["did"], "merged 1 pair");
    EXPECT_EQ(PlayDroneGuide(*run), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(GuideState().is_null());
    EXPECT_FALSE(IsGuide()) << "the screen stays masked";
}

// Step 10 points at the racing kart's slot; the gift box of the slot beside it shows in the hole. A tap
// there on the box, or on the hole's bare corner, is not the step's tap: the box stays shut, the kart
// races on and the step waits. The kart's own tap calls it back and the box's step follows.
TEST_F(GuideRun, OnlyATapStepsOwnObjectAdvancesIt)
{
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    Play(*run, "advance 2\n");
    nlohmann::json g;
    for (int i = 0; i < 40; ++i)
    {
        g = Shown();
        ASSERT_FALSE(g.is_null());
        if (g["step"] == 10)
        {
            break;
        }
        ASSERT_TRUE(Do(g)["ok"]) << g.dump();
        Play(*run, "advance 2\n");
    }
    ASSERT_EQ(g["step"], 10);
    ASSERT_EQ(g["kind"], 3);
    auto before = Play(*run, "state\n").at(0);
    ASSERT_EQ(before["track"]["levels"].size(), 1u);

    int boxSlot = 0;
    for (const auto& slot : before["slots"])
    {
        boxSlot = slot["boxed"] ? slot["id"].get<int>() : boxSlot;
    }
    ASSERT_GT(boxSlot, 0);
    float scale = 1.0f;
    {
        engine::World::Scope scope(run->World());
        auto* view = engine::GameObject::Find("MainWindow/Menu/GuideView");
        auto* canvas = view ? view->GetComponentInParent<engine::ui::Canvas>() : nullptr;
        ASSERT_TRUE(canvas);
        scale = canvas->ScaleFactor();
    }
    const auto& hole = g["hole"];
    float cornerX = (hole["x"].get<float>() + hole["halfWidth"].get<float>() * 0.95f) * scale;
    float cornerY = (hole["y"].get<float>() - hole["halfHeight"].get<float>() * 0.95f) * scale;
    for (std::string tap : {"tap box:" + std::to_string(boxSlot),
                            "tapat " + std::to_string(cornerX) + " " + std::to_string(cornerY)})
    {
        SCOPED_TRACE(tap);
        Play(*run, tap + "\nadvance 2\n");
        auto after = Play(*run, "state\n").at(0);
        EXPECT_EQ(after["guide"]["step"], 10);
        EXPECT_EQ(after["slots"], before["slots"]) << "the box opened or the kart came back";
        EXPECT_EQ(after["track"]["levels"], before["track"]["levels"]);
    }
    ASSERT_TRUE(Do(g)["ok"]);
    Play(*run, "advance 1\n");
    g = Shown();
    EXPECT_EQ(g["step"], 11);
    EXPECT_EQ(g["action"], "tap box:" + std::to_string(boxSlot));
    EXPECT_TRUE(Play(*run, "state\n").at(0)["track"]["levels"].empty()) << "the kart is called back";
}

// A new player's first guide and the speed guide after it: every step that points at something says
// its own words beside it (the box's words never stand beside the racing kart's slot), a tap on the
// kart a drag step wants dragged says what to do, and the level-3 celebration waits until the
// speed-up window the last step opened is put away.
TEST_F(GuideRun, EachStepSaysItsOwnWordsAndTheCelebrationWaitsForTheGuidesWindow)
{
    run = std::make_unique<lapmerge::GameRun>(Options(false));
    Play(*run, "advance 2\n");
    bool hinted = false;
    for (int i = 0; i < 60; ++i)
    {
        auto g = Shown();
        ASSERT_FALSE(g.is_null()) << "the speed guide never came";
        std::string words;
        {
            engine::World::Scope scope(run->World());
            words = Guide::GuideCommand::Running()->Current()->content_text;
        }
        auto fields = Play(*run, "inspect view:GuideView\n").at(0)["fields"];
        SCOPED_TRACE(g.dump());
        if (g["kind"] != 5)
        {
            EXPECT_TRUE(fields["m_Dialogue"]["active"]) << "no words on screen";
            EXPECT_EQ(fields["m_DialogLabel"]["text"], words) << "the words shown are not the step's";
            EXPECT_EQ(fields["m_DialogueBtn"]["active"], g["kind"] == 1) << "only a dialogue has a button";
        }
        if (g["kind"] == 4 && !hinted)
        {
            hinted = true;
            std::string tap = "tap " + g["action"].get<std::string>().substr(
                                           5, g["action"].get<std::string>().find(' ', 5) - 5);
            auto s = Play(*run, tap + "\nadvance 1\nstate\n").at(2);
            EXPECT_EQ(s["guide"]["step"], g["step"]);
            EXPECT_NE(std::find(s["alerts"].begin(), s["alerts"].end(),
                                "Hold the kart and drag it: a tap does not move it"),
                      s["alerts"].end())
                << "a tap on the kart to drag gives no sign: " << s["alerts"].dump();
        }
        bool lastSpeedStep = g["id"] == 10001 && g["step"] == 3;
        ASSERT_TRUE(Do(g)["ok"]);
        Play(*run, "advance 2\n");
        if (lastSpeedStep)
        {
            break;
        }
    }
    EXPECT_TRUE(hinted);
    auto views = [&] {
        std::vector<std::string> open;
        auto state = Play(*run, "state\n").at(0);
        for (const auto& layer : state["views"])
        {
            for (const auto& v : layer["views"])
            {
                open.push_back(v.get<std::string>());
            }
        }
        return open;
    };
    auto open = views();
    EXPECT_NE(std::find(open.begin(), open.end(), "SpeedUpView"), open.end());
    EXPECT_EQ(std::find(open.begin(), open.end(), "UnlockHeroView"), open.end())
        << "the celebration pops up over the window the guide opened";
    Play(*run, "back\nadvance 1\n");
    open = views();
    EXPECT_NE(std::find(open.begin(), open.end(), "UnlockHeroView"), open.end())
        << "the celebration does not come once the window is put away";
}
