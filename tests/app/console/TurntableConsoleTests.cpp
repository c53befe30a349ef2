// The lucky wheel played through the console: a bought spin and a free spin, each paid through the
// reward page, and a spin whose popup is closed while the wheel turns.
#include "app/console/Console.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/turntable/TurntableView.h"
#include "game/modules/turntable/TurntableWheel.h"
#include "game/ui/InfiniteScrollArea.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewConsole.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using consoletest::Play;

lapmerge::RunOptions Options()
{
    lapmerge::RunOptions o = consoletest::FixedFirstStart(7);
    o.rewardedAds = false; // a free spin's video request is answered at once
    return o;
}

const char* kOpen = PAST_THE_GUIDE "set RoleUnlockHero 2\nset RoleUnlockHero 3\nset RoleUnlockHero 4\n"
                                   "set RoleUnlockHero 5\nset RoleUnlockHero 6\nset RoleDimond 7\nadvance 1\n"
                                   "click main:TurntableButton\nadvance 0.1\n";

TEST(TurntableConsole, TwoSpinsPayThroughTheRewardPage)
{
    lapmerge::GameRun run(Options());
    auto a = Play(run, std::string(kOpen) +
                           "inspect view:TurntableView\nclick view:TurntableView/costButton\nadvance 1\n"
                           "click view:TurntableView/costButton\nadvance 2.1\ninspect view:RewardPageView\n"
                           "click view:RewardPageView/rewardButton\nadvance 0.1\nstate\n");
    const auto& f = a[10]["fields"];
    EXPECT_EQ(f["freeButton"]["text"], "Free spin | (3/3)") << f.dump();
    EXPECT_FALSE(f["countdownText"]["active"]);
    EXPECT_EQ(a[13]["error"], "TurntableView/costButton is not interactable") << "no spin while one turns";
    EXPECT_TRUE(a[15]["ok"]) << "the reward page offers the prize once the wheel stops";
    auto state = a.back();
    EXPECT_EQ(state["player"]["RoleDimond"].get<int>() >= 2, true) << "5 diamonds paid";
    EXPECT_NE(state["turntable"]["last"], nullptr);
    EXPECT_EQ(state["turntable"]["free"], 3);

    // Two diamonds whatever the first prize was: too few for a bought spin.
    a = Play(run, "set RoleDimond 2\nclick view:TurntableView/costButton\nadvance 0.1\nclick "
                  "view:TurntableView/freeButton\n"
                  "advance 0.1\ninspect view:TurntableView\nstate\n");
    EXPECT_EQ(a[6]["alerts"].back(), "Shortage of diamonds");
    EXPECT_EQ(a[6]["turntable"]["free"], 2) << "a refused video still gives the spin and spends it";
    // A used free spin comes back half an hour later.
    EXPECT_EQ(a[6]["turntable"]["nextRefill"], "2026-12-22 08:30:04") << a[6]["turntable"].dump();
    EXPECT_EQ(a[5]["fields"]["countdownText"]["active"], true);
    EXPECT_EQ(a[5]["fields"]["freeButton"]["text"], "Free spin | (2/3)");

    // Closed while the wheel turns: the spin still pays, on the reward page.
    a = Play(run, "click view:TurntableView/closeButton\nadvance 0.1\ninspect view:RewardPageView\n"
                  "click view:RewardPageView/rewardButton\nadvance 0.1\nstate\n");
    EXPECT_TRUE(a[2]["ok"]) << a[2].dump();
    EXPECT_EQ(a[5]["openViewNum"], 0);
}

TEST(TurntableConsole, RewardStripAndClipsOfTheWheel)
{
    using Com::Orvane::Scripts::Module::Turntable::TurntableView;
    lapmerge::GameRun run(Options());
    auto a = Play(run, std::string(kOpen) + "inspect view:TurntableView\n");
    const auto& strip = a.back()["fields"]["InfiniteScrollArea"];
    EXPECT_EQ(strip["kind"], "list");
    // Every row of the shipped table is of a listed kind, in table order, as the reward page names it.
    EXPECT_EQ(strip["rows"],
              nlohmann::json({"Earnings X5", "Speedup", "Time X1h", "X2", "X5", "X10", "X20", "X50"}))
        << strip.dump();

    engine::World::Scope scope(run.World());
    auto* view = dynamic_cast<TurntableView*>(Com::Orvane::Core::ViewConsole::FindOpenView("TurntableView"));
    ASSERT_NE(view, nullptr);
    auto* area = view->infiniteScrollArea.Get();
    ASSERT_TRUE(area && area->contentPoolRect);
    // Eight items 130 apart scroll left at 40 a second: one strip's width (1040) takes 26 s, then the
    // holder jumps back and goes on, so after 30 s it is 160 into its second pass.
    EXPECT_FLOAT_EQ(area->contentWidth, 1040);
    float before = area->contentPoolRect->anchoredPosition.x;
    run.Advance(30.0);
    EXPECT_NEAR(area->contentPoolRect->anchoredPosition.x - before, -160, 2.0);

    engine::ClipPlayer* wheel = view->openAnimation.Get();
    engine::ClipPlayer* glow = view->effectAnimator.Get();
    ASSERT_TRUE(wheel && glow);
    EXPECT_TRUE(wheel->IsPlaying("stand"));
    EXPECT_EQ(Play(run, "state\n")[0]["turntable"]["turning"], false);
    auto turning = Play(run, "click view:TurntableView/costButton\nadvance 1\nstate\n").back()["turntable"];
    EXPECT_EQ(turning["open"], true);
    EXPECT_EQ(turning["turning"], true);
    EXPECT_TRUE(wheel->IsPlaying("open"));
    EXPECT_FALSE(wheel->IsPlaying("stand"));
    EXPECT_TRUE(glow->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(glow->IsPlaying("shine"));
    EXPECT_EQ(Play(run, "advance 2.2\nstate\n").back()["turntable"]["turning"], false);
    EXPECT_TRUE(wheel->IsPlaying("stand")) << "back to the sway once the wheel stops";
    EXPECT_FALSE(wheel->IsPlaying("open"));
    EXPECT_FALSE(glow->GetGameObject().ActiveInHierarchy());

    // Closed mid-spin: the next opening finds the wheel at rest, not frozen in its turns.
    a = Play(run, "click view:RewardPageView/rewardButton\nset RoleDimond 20\nadvance 0.1\n"
                  "click view:TurntableView/costButton\nadvance 1\nclick view:TurntableView/closeButton\n"
                  "advance 0.1\nclick view:RewardPageView/rewardButton\nadvance 0.1\n"
                  "click main:TurntableButton\nadvance 0.1\n");
    EXPECT_EQ(a[3]["ok"], true) << a[3].dump();
    EXPECT_EQ(a[7]["ok"], true) << "the spin closed mid-turn pays: " << a[7].dump();
    EXPECT_TRUE(wheel->IsPlaying("stand"));
    EXPECT_FALSE(wheel->IsPlaying("open"));
    EXPECT_FALSE(glow->GetGameObject().ActiveInHierarchy());
}

TEST(TurntableConsole, TheWheelStopsOnTheDrawnPrize)
{
    using namespace Com::Orvane::Scripts::Module::Turntable;
    lapmerge::GameRun run(Options());
    Play(run, std::string(kOpen) + "set RoleDimond 100\nadvance 0.1\n");
    engine::World::Scope scope(run.World());
    auto* view = dynamic_cast<TurntableView*>(Com::Orvane::Core::ViewConsole::FindOpenView("TurntableView"));
    ASSERT_NE(view, nullptr);
    TurntableWheel* wheel = view->wheel.Get();
    ASSERT_NE(wheel, nullptr);
    const auto& rows = TurntableModel::Instance().TableInfo;
    ASSERT_EQ(rows.size(), static_cast<size_t>(TurntableWheel::SliceCount));
    // Every slice shows its row's prize, in table order.
    EXPECT_EQ(wheel->amounts[0]->text(), "Earnings X5");
    EXPECT_EQ(wheel->amounts[7]->text(), "X50");
    EXPECT_EQ(wheel->icons[3]->sprite, wheel->icons[4]->sprite) << "both diamond rows";

    // Before any spin too, the pointer is over the middle of a slice, not an edge.
    EXPECT_NEAR(std::fmod(wheel->Angle() - 90.0f + 720.0f, 45.0f), 22.5f, 0.5f) << wheel->Angle();

    std::vector<int> seen;
    for (int spin = 0; spin < 12; ++spin)
    {
        float before = wheel->Angle();
        Play(run, "click view:TurntableView/costButton\nadvance 1.5\n");
        EXPECT_GT(std::abs(wheel->Angle() - before), 1.0f) << "the disc turns during the spin";
        Play(run, "advance 1.6\n");
        const TURNTABLE_INFO* drawn = TurntableModel::Instance().lastResult;
        ASSERT_NE(drawn, nullptr);
        int slice = TurntableWheel::SliceAt(wheel->Angle());
        EXPECT_EQ(slice, drawn - rows.data()) << "spin " << spin << " at " << wheel->Angle() << " degrees";
        // Not on a sector's edge: the middle of the slice is under the pointer.
        EXPECT_NEAR(std::fmod(wheel->Angle() - 90.0f + 720.0f, 45.0f), 22.5f, 0.5f);
        seen.push_back(slice);
        Play(run, "click view:RewardPageView/rewardButton\nadvance 0.1\n");
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1) << "the draws land on several slices";

    // Closed while it turns: the disc is left on the prize drawn, which is still paid.
    Play(run, "click view:TurntableView/costButton\nadvance 0.5\nclick view:TurntableView/closeButton\n"
              "advance 0.1\n");
    EXPECT_EQ(TurntableWheel::SliceAt(wheel->Angle()), TurntableModel::Instance().lastResult - rows.data());
}

} // namespace
