// The celebration of a new vehicle level, played through the console on a loaded game: which models
// it shows, when its infos and its interstitial come, and that it waits for a running guide.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/shop/ShopView.h"
#include "game/modules/unlockhero/UnlockHeroDefinition.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/ui/ViewEvent.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using consoletest::Play;
using Module::UnlockHero::UnlockHeroDefinition;
using Module::UnlockHero::UnlockHeroView;

lapmerge::RunOptions Options(bool skipGuide = true)
{
    return skipGuide ? consoletest::FixedStart(7) : consoletest::FixedFirstStart(7);
}

// A level without a row gives an empty name, so a failed lookup shows up as a mismatch in the
// comparison and not as a null dereference.
std::string HeroName(int level)
{
    const auto* row = DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
    return row ? row->hero_name : std::string();
}

// Tests drive the game with console scripts: Play runs the commands in order and returns their
// JSON answers, so at(0) is the answer to the first command of that script. Game time moves by the
// advance commands, which is why waits are written out in every script.
class UnlockRun : public consoletest::ConsoleRun
{
  protected:
    UnlockRun() : ConsoleRun(Options()) {}
    void SetUp() override { Play(run, PAST_THE_GUIDE "advance 2\n"); }
    // The open celebration, or null.
    UnlockHeroView* View()
    {
        return In([]() -> UnlockHeroView* {
            auto* root = engine::GameObject::Find("MainWindow");
            // Without a MainWindow the loop runs over an empty list and the result is null.
            // Inactive views are skipped, since a closed celebration may still hang in the
            // hierarchy.
            for (auto* v :
                 root ? root->GetComponentsInChildren<UnlockHeroView>() : std::vector<UnlockHeroView*>{})
            {
                if (v->GetGameObject().ActiveInHierarchy())
                {
                    return v;
                }
            }
            return nullptr;
        });
    }
    // The count covers the whole run, so tests compare it with an earlier reading and not with a
    // fixed number.
    int Interstitials() { return Play(run, "ads\n").at(0)["ads"]["requests"]["interstitial"].get<int>(); }
    nlohmann::json Fields() { return Play(run, "inspect view:UnlockHeroView\n").at(0)["fields"]; }
};

// The highest level jumps from 7 to 9 because two vehicles of level 8 are bought and merged. The
// celebration must then show the pair that was merged, level 8, and not the previous record, level
// 7.
TEST_F(UnlockRun, AMergeFromSevenToNineCelebratesNineWithTheModelsOfEight)
{
    // Player level 2 first (20 points): the merge's 18 then stay short of level 3 (102), whose
    // window would open over the celebration.
    Play(run, "set RoleUnlockHero 7\nadvance 3\nclick view:UnlockHeroView/closeButton\nadvance 0.1\n"
              "click ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.5\n"
              "set RoleExp 20\nadvance 1\nclick ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.2\n"
              "click view:LevelUpView/closeButton\nadvance 1\n"
              "click ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.5\nset RoleGold "
              "100000000000000\nbuy 8\nadvance 2\nbuy 8\n"
              "advance 2\n");
    // The setup's own celebration of level 7 must be gone, or the View() call after the merge
    // could find that one.
    ASSERT_EQ(View(), nullptr);
    ASSERT_EQ(Play(run, "get RoleLevel\n").at(0)["value"], 2);
    std::vector<int> eights;
    auto state = Play(run, "state\n").at(0);
    // The drag command addresses slots by id, and where the bought vehicles land is not assumed,
    // so the ids are read from the state.
    for (const auto& slot : state["slots"])
    {
        if (slot["level"] == 8)
        {
            eights.push_back(slot["id"].get<int>());
        }
    }
    ASSERT_EQ(eights.size(), 2u);
    auto answers = Play(run, "drag slot:" + std::to_string(eights[0]) + " slot:" + std::to_string(eights[1]) +
                                 "\nadvance 0.5\n");
    ASSERT_TRUE(answers.at(0)["ok"]) << answers.at(0).dump();
    EXPECT_EQ(Play(run, "get RoleUnlockHero\n").at(0)["value"], 9);

    UnlockHeroView* view = View();
    ASSERT_NE(view, nullptr) << "a new highest level opens the celebration";
    In([&] {
        // An ASSERT inside the lambda leaves only the lambda, not the test.
        ASSERT_NE(view->last, nullptr);
        EXPECT_EQ(view->last->id, 8);
        EXPECT_EQ(view->next->id, 9);
        ASSERT_TRUE(view->lastCar_left && view->lastCar_right && view->nextCar);
        EXPECT_EQ(view->lastCar_left->Name(), HeroName(8));
        EXPECT_EQ(view->lastCar_right->Name(), HeroName(8));
        EXPECT_EQ(view->nextCar->Name(), HeroName(9));
        // Both left and right carry the same name, so only comparing the pointers shows that they
        // are two separate models.
        EXPECT_NE(view->lastCar_left.Get(), view->lastCar_right.Get());
        EXPECT_EQ(view->Phase(), "hit");
        EXPECT_EQ(view->nextCar->Layer(), UnlockHeroView::ModelLayer) << "off the board's layers";
    });
    EXPECT_FALSE(Fields()["closeButton"]["active"]) << "the infos come after the collision";

    // With the 0.5 seconds after the drag this makes 1.2 seconds, by which time the collision is
    // over, the old models are hidden and the new one is visible.
    Play(run, "advance 0.7\n");
    In([&] {
        EXPECT_EQ(view->Phase(), "final");
        EXPECT_FALSE(view->lastCar_left->ActiveSelf());
        EXPECT_TRUE(view->nextCar->ActiveInHierarchy());
    });
    // Three seconds after the merge the infos are filled in and the close button is active.
    Play(run, "advance 1.8\n");
    auto f = Fields();
    EXPECT_EQ(f["carLevelText"]["text"], "Lv.9");
    EXPECT_EQ(f["carNameText"]["text"], HeroName(9));
    EXPECT_TRUE(f["closeButton"]["active"]);
    // The bar shows the level as a share of 50: level 9 gives 0.18.
    EXPECT_NEAR(f["speedBar"]["slider"].get<double>(), 9.0 / 50.0, 1e-6);

    // Level 9 is above the threshold of 5, so closing brings an interstitial, which has to be
    // skipped as well.
    Play(run, "click view:UnlockHeroView/closeButton\nadvance 0.1\n"
              "click ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.1\n");
    EXPECT_EQ(View(), nullptr);
    In([&] { EXPECT_FALSE(view->nextCar) << "the models go with the view"; });
}

// The interstitial never covers the new kart: from level 5 it follows "Great!".
TEST_F(UnlockRun, TheInterstitialFollowsGreatFromLevelFiveOn)
{
    int before = Interstitials();
    // Level 4 is the highest level without an interstitial, so it tests the lower side of the
    // boundary.
    Play(run, "set RoleUnlockHero 4\nadvance 3\n");
    EXPECT_TRUE(Fields()["closeButton"]["active"]);
    EXPECT_EQ(Interstitials(), before) << "level 4 shows no interstitial";
    Play(run, "click view:UnlockHeroView/closeButton\nset RoleUnlockHero 5\n");
    // Level 5 brings the drone's guide too: the celebration comes when that is off the screen.
    bool infos = false;
    // The wait has no fixed length because a guide comes first, so the loop polls in steps of 0.1
    // seconds and gives up after 20. The interstitial count is checked at every step, which would
    // catch one shown too early.
    for (int i = 0; i < 200 && !infos; ++i)
    {
        Play(run, "advance 0.1\n");
        auto f = Play(run, "inspect view:UnlockHeroView\n").at(0);
        // The ok check stands first so that fields are read only from an answer of an existing
        // view.
        infos = f["ok"] == true && f["fields"]["closeButton"]["active"] == true;
        ASSERT_EQ(Interstitials(), before) << "not before the infos";
    }
    ASSERT_TRUE(infos);
    EXPECT_EQ(Fields()["carLevelText"]["text"], "Lv.5");
    // Three more idle seconds show that the interstitial is tied to the button and not to a timer.
    Play(run, "advance 3\n");
    EXPECT_EQ(Interstitials(), before) << "the interstitial covered the celebration before Great!";
    Play(run, "click view:UnlockHeroView/closeButton\nadvance 0.1\n");
    EXPECT_EQ(Interstitials(), before + 1);
}

// A merge that brings a new kart and a new player level at once: the level-up window waits until the
// celebration is put away, then opens.
TEST_F(UnlockRun, TheLevelUpWindowOpensAfterTheCelebration)
{
    // Inspecting a view that is not open answers with ok false, which serves as the test for open.
    auto open = [&](const char* view) {
        auto a = Play(run, std::string("inspect view:") + view + "\n").at(0);
        return a["ok"] == true;
    };
    // Both values are set with no advance between them, so the two windows fall due together. 320
    // points is well past the 102 needed for player level 3.
    Play(run, "set RoleUnlockHero 3\nset RoleExp 320\nadvance 0.1\nadvance 1\n");
    EXPECT_TRUE(open("UnlockHeroView"));
    EXPECT_FALSE(open("LevelUpView")) << "the level-up window opened under the celebration";
    Play(run, "advance 3\nclick view:UnlockHeroView/closeButton\nadvance 0.5\n");
    EXPECT_FALSE(open("UnlockHeroView"));
    EXPECT_TRUE(open("LevelUpView")) << "the level-up window never came";
}

TEST_F(UnlockRun, AWindowOverTheCelebrationHidesItsModelsUntilItCloses)
{
    Play(run, "set RoleUnlockHero 3\nadvance 0.1\nadvance 0.1\n");
    UnlockHeroView* view = View();
    ASSERT_NE(view, nullptr);
    // The order is left old vehicle, right old vehicle, new vehicle's area, effect. The phase hit
    // shows the first two and final shows the last two, so an expected list also tells the phase.
    auto shown = [&] {
        return In([&] {
            return std::vector<bool>{view->beforeCarPos_left->ActiveSelf(),
                                     view->beforeCarPos_right->ActiveSelf(),
                                     view->updateCarArea->ActiveSelf(), view->effectParticle->ActiveSelf()};
        });
    };
    // The shop is opened and closed by dispatching the view event directly, on the Top layer, so
    // no button under the celebration has to be reachable.
    auto shop = [&](const Com::Orvane::Core::EventType& kind) {
        In([&] {
            Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(
                Com::Orvane::Core::ViewEvent(kind, Com::Orvane::Core::ViewType::Of<Module::Shop::ShopView>(),
                                             Com::Orvane::Core::LayerEnum::Top));
        });
    };
    ASSERT_EQ(In([&] { return view->Phase(); }), "hit");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));

    shop(Com::Orvane::Core::ViewEvent::OPEN);
    Play(run, "advance 0.1\n");
    EXPECT_TRUE(In([&] { return view->Covered(); }));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false})) << "nothing drawn over the shop";
    // The collision ends under the shop: the new vehicle waits hidden.
    Play(run, "advance 1\n");
    // The phases keep running while the view is covered; only the drawing is held back. On
    // closing, the holders must therefore follow the current phase and not the one that was
    // showing when the shop opened.
    ASSERT_EQ(In([&] { return view->Phase(); }), "final");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));

    shop(Com::Orvane::Core::ViewEvent::CLOSE);
    Play(run, "advance 0.1\n");
    EXPECT_FALSE(In([&] { return view->Covered(); }));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true})) << "the phase's holders come back";
}

TEST_F(UnlockRun, ALevelIsCelebratedOnceAndARelaunchReplaysNone)
{
    auto answers = Play(
        run,
        "set RoleUnlockHero 3\nadvance 0.5\nadvance 3\nclick view:UnlockHeroView/closeButton\nadvance 0.1\n"
        "set RoleUnlockHero 2\nadvance 1\n");
    // Answers are counted from 0, so index 3 is the click on the close button. Its success proves
    // that level 3 really was celebrated before the level is lowered.
    EXPECT_TRUE(answers.at(3)["ok"]) << answers.at(3).dump();
    EXPECT_EQ(View(), nullptr) << "a lower level is no new level";
    Play(run, "restart\nadvance 3\n");
    EXPECT_EQ(View(), nullptr) << "the stored level has been celebrated";
    // The definition follows the stored level down to 2; it does not keep the earlier 3.
    EXPECT_EQ(In([] { return UnlockHeroDefinition::Instance().currHeroLevel; }), 2);
}

// This test builds its own run, because the fixture's run starts with the guide already skipped.
TEST(UnlockGuide, TheCelebrationWaitsUntilTheRunningGuideEnds)
{
    lapmerge::GameRun run{Options(false)};
    Play(run, "advance 2\n");
    auto guide = Play(run, "state\n").at(0)["guide"];
    ASSERT_FALSE(guide.is_null()) << "a new player is in the first guide";
    Play(run, "set RoleUnlockHero 2\nadvance 2\n");
    // The lambda returns the level that is waiting, with 0 for none, and not whether a view is
    // open.
    auto open = [&run] {
        engine::World::Scope scope(run.World());
        return UnlockHeroDefinition::Instance().PendingLevel();
    };
    EXPECT_EQ(open(), 2) << "waiting behind the guide's mask";
    EXPECT_TRUE(Play(run, "inspect view:UnlockHeroView\n").at(0)["ok"] == false);
    {
        // The inner block ends the scope before the next script is played.
        engine::World::Scope scope(run.World());
        Module::Guide::GuideCommand::HideGuides();
    }
    // Hiding the guide does not open the celebration within the same call; the game has to advance
    // before the waiting level is taken up.
    Play(run, "advance 1\n");
    EXPECT_EQ(open(), 0);
    EXPECT_TRUE(Play(run, "inspect view:UnlockHeroView\n").at(0)["ok"]);
}

} // namespace
