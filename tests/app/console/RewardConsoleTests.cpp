// Rewards, the special-reward banner, the coin rain, the offline popup and the speed-up screen,
// played through the console on a loaded game as a player (or a script) would.
#include "app/console/Console.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/SpeedEvent.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/BoostClock.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/dropitem/DropItemsController.h"
#include "game/modules/reward/RewardPageDefinition.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/modules/speedup/SpeedUpView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ViewConsole.h"
#include "game/ui/ViewEvent.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using consoletest::Play;
using Module::Player::PlayerInfoModel;
using Module::Reward::RewardType;

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(7);
}

// Base fixture for the tests that need a running game. The derived fixtures extend its set-up, and
// each test then continues the same run with its own scripts, so clock, coins and open windows
// carry over from one Play call to the next.
class RewardRun : public consoletest::ConsoleRun
{
  protected:
    RewardRun() : ConsoleRun(Options()) {}
    // PAST_THE_GUIDE must be a string literal, since it is joined to the text beside it at compile
    // time. The answers are dropped here, so answer indexes in a test count from that test's own
    // first command.
    void SetUp() override { Play(run, PAST_THE_GUIDE "advance 2\n"); }
};

// Looks up one layer's open views by name in a state answer. A layer that is not listed and a
// layer with no views both give an empty vector, so an empty result means that nothing is open
// there.
std::vector<std::string> Views(const nlohmann::json& state, const std::string& layer)
{
    for (const auto& l : state["views"])
    {
        if (l["layer"] == layer)
        {
            return l["views"].get<std::vector<std::string>>();
        }
    }
    return {};
}

// Checks the lookup alone, without a console or a played game, so it makes its own world before it
// asks for the model.
TEST(RewardTable, PicturesAndTextsByType)
{
    engine::World world;
    auto& model = Module::Reward::RewardPageModel::Instance();
    struct Case
    {
        RewardType type;
        int num;
        const char* img;
        const char* text;
    };
    // GainTime changes its picture between 14 and 15 hours. SpeedUp and OnlineRevenue texts ignore
    // the amount: 60 still reads X5. An achievement's icon number is twice its own, padded to two
    // digits: 1 gives 02, 4 gives 08, 10 gives 20. Default and a value outside the enum give empty
    // strings rather than a failure.
    const Case cases[] = {
        {RewardType::GainTime, 14, "Images/RewardItems/Reward_GainTime_Less", "Time X14h"},
        {RewardType::GainTime, 15, "Images/RewardItems/Reward_GainTime_More", "Time X15h"},
        {RewardType::Box, 3, "Images/RewardItems/Reward_Box", "Supply X3"},
        {RewardType::SpeedUp, 600, "Images/RewardItems/Reward_SpeedUp", "Speedup"},
        {RewardType::OnlineRevenue, 60, "Images/RewardItems/Reward_OnlineRevenue", "Earnings X5"},
        {RewardType::Diamonds, 8, "Images/RewardItems/Reward_Diamonds", "X8"},
        {RewardType::Coins, 90, "Images/RewardItems/Reward_Coins", "Coins X90"},
        {RewardType::Currency, 4, "Images/RewardItems/Reward_Currency", "Currency X4"},
        {RewardType::Achievement, 1, "Images/AchievementIcon/AcIcon_02", "Achievement unlocked"},
        {RewardType::Achievement, 10, "Images/AchievementIcon/AcIcon_20", "Achievement unlocked"},
        {RewardType::Achievement, 4, "Images/AchievementIcon/AcIcon_08", "Achievement unlocked"},
        {RewardType::Default, 1, "", ""},
        {static_cast<RewardType>(42), 1, "", ""},
    };
    for (const auto& c : cases)
    {
        auto info = model.GetRewardInfo(c.type, c.num);
        EXPECT_EQ(info.imgSrc, c.img) << static_cast<int>(c.type) << " " << c.num;
        EXPECT_EQ(info.text, c.text) << static_cast<int>(c.type) << " " << c.num;
    }
    EXPECT_EQ(model.GetRewardInfo(RewardType::Coins, 5).ToString(), "rewardType: Coins, text: Coins X5");
}

TEST_F(RewardRun, EachRewardGrantsWhatItsTypeSays)
{
    // The starting values differ from one another and from zero, so a grant that overwrites
    // instead of adding shows up. Current and historical coins start apart but must grow by the
    // same 21,610.
    In([] {
        auto& p = PlayerInfoModel::Instance();
        p.SetRoleGold("1000");
        p.SetRoleHistoryGold("5000");
        p.SetHeroProfit(2.9); // truncated to 2 a second
        p.SetRoleDiamond(1);
    });
    // The type may be given by name or by number: the 10 coins in the expected total come from
    // "reward 6 10". Answers 0 to 7 are accepted, Default included although it pays nothing.
    // Answer 8 has an unknown type and 9 an amount that is no number. The state is answer 11.
    auto a = Play(run, "reward GainTime 3\nreward Diamonds 4\nreward 6 10\nreward Box 2\nreward Currency 7\n"
                       "reward Achievement 12\nreward OnlineRevenue 60\nreward Default 1\nreward Bogus 1\n"
                       "reward Coins x\nadvance 0.1\nstate\n");
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_TRUE(a[i]["ok"]) << a[i].dump();
    }
    EXPECT_FALSE(a[8]["ok"]);
    EXPECT_FALSE(a[9]["ok"]);
    In([] {
        auto& p = PlayerInfoModel::Instance();
        // 1000 + 2 x 3 x 3600 + 10
        EXPECT_EQ(p.RoleGold(), "22610");
        EXPECT_EQ(p.RoleHistoryGold(), "26610");
        // 1 diamond at the start plus the 4 granted.
        EXPECT_EQ(p.RoleDiamond(), 5);
        EXPECT_EQ(p.RoleFallHero(), 2);
        EXPECT_EQ(p.RoleCurrency(), 7);
        EXPECT_EQ(p.RoleAchievement(), 10) << "the player model keeps it within 0 to 10";
        EXPECT_FLOAT_EQ(p.RoleGainTime, 60.0f);
    });
    // The default reward's alert has no text, which the alert queue drops: nothing shows.
    EXPECT_EQ(a[11]["alerts"], nlohmann::json::array());
}

TEST_F(RewardRun, TwoSpeedUpsMakeOneBannerABoxAndASpeedUpTwoInOrder)
{
    In([] {
        using Module::Reward::RewardInfo;
        using Module::Reward::SpecialRewardDefinition;
        SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::SpeedUp, 150));
        SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::SpeedUp, 150));
        // The second SpeedUp finds one already queued and adds no entry.
        EXPECT_EQ(SpecialRewardDefinition::Instance().rewardInfos.size(), 1u);
        SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::Box, 1));
        // This SpeedUp is not next to the queued one, as the Box stands between them, yet it is
        // merged too. The first entry keeps its place at the front, so the order stays SpeedUp,
        // Box.
        SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::SpeedUp, 150));
        EXPECT_EQ(SpecialRewardDefinition::State()["queued"], nlohmann::json::array({"SpeedUp", "Box"}));
        EXPECT_EQ(SpecialRewardDefinition::Instance().rewardInfos.back().imgSrc,
                  "Images/SpecialReward_main/SpecialReward_Box");
        // Opening takes the entry off the queue: afterwards SpeedUp is listed as showing and only
        // Box as queued.
        SpecialRewardDefinition::OpenNextSpecialRewardView();
        // A second call while the banner shows leaves the next entry waiting for it.
        SpecialRewardDefinition::OpenNextSpecialRewardView();
    });
    // In 0.3 s, held 2.5 s, out 0.3 s: the first banner is gone after 3.1 s and the next shows.
    auto a = Play(run, "advance 0.1\nstate\nadvance 3.05\nstate\nadvance 3.2\nstate\n");
    // The states are taken at about 0.1 s, 3.15 s and 6.35 s. The first banner ends at 3.1 s, so
    // the second sample already sees Box, which opened without another call. Box ends near 6.2 s,
    // so the third sample finds nothing.
    EXPECT_EQ(a[1]["specialRewards"]["showing"], "SpeedUp");
    EXPECT_EQ(a[1]["specialRewards"]["queued"], nlohmann::json::array({"Box"}));
    EXPECT_EQ(Views(a[1], "MainWindow"), std::vector<std::string>{"SpecialRewardView"});
    EXPECT_EQ(a[1]["openViewNum"], 0) << "the banner does not count among open views";
    EXPECT_EQ(a[3]["specialRewards"]["showing"], "Box");
    EXPECT_EQ(a[5]["specialRewards"]["showing"], nullptr);
    EXPECT_TRUE(Views(a[5], "MainWindow").empty());
}

// The banner never covers a counted window: it waits while one is open, and one opened while it
// shows is drawn over it (a later layer).
TEST_F(RewardRun, BannerWaitsForOpenWindowsAndSitsBelowALaterOne)
{
    // The profile has to be open before the banner is asked for, as this test is about the request
    // being held back.
    auto a = Play(run, "click main:role\nadvance 0.5\n");
    In([] {
        using namespace Module::Reward;
        SpecialRewardDefinition::AddToRewardInfos(RewardInfo(RewardType::Box, 1));
        SpecialRewardDefinition::OpenNextSpecialRewardView();
    });
    // The script never asks for the banner again, so the Box seen in answer 4 was opened by the
    // closing of the profile. Answer 7 comes about a second after that closing, well inside the
    // banner's 3.1 s, so both views are up when their layers are compared.
    a = Play(run, "advance 0.2\nstate\nback\nadvance 0.5\nstate\nclick main:role\nadvance 0.5\nstate\n");
    EXPECT_EQ(a[1]["specialRewards"]["showing"], nullptr) << "the banner opened over the profile";
    EXPECT_EQ(a[1]["specialRewards"]["queued"], nlohmann::json::array({"Box"}));
    EXPECT_EQ(a[4]["specialRewards"]["showing"], "Box") << "the banner did not follow the profile's closing";
    EXPECT_EQ(a[7]["specialRewards"]["showing"], "Box");
    // Layers come in drawing order.
    auto at = [&](const std::string& view) {
        for (size_t i = 0; i < a[7]["views"].size(); ++i)
        {
            for (const auto& v : a[7]["views"][i]["views"])
            {
                if (v == view)
                {
                    return i;
                }
            }
        }
        // A view that is not found gets a place behind every real layer, so a missing banner fails
        // the comparison below.
        return size_t(99);
    };
    EXPECT_LT(at("SpecialRewardView"), at("InfomationPageView")) << a[7]["views"].dump();
}

TEST_F(RewardRun, TheRewardPageGrantsBeforeItsCallerHearsOfIt)
{
    // Declared outside the lambda because the callback writes to it later, when the button is
    // clicked, long after the block that registered it has returned.
    std::string seenGold;
    In([&] {
        using namespace Module::Reward;
        // No page open: nothing happens.
        RewardPageDefinition::Instance().SetRewardTarget(RewardType::Coins, 999, [] { FAIL(); });
        PlayerInfoModel::Instance().SetRoleGold("100");
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(Com::Orvane::Core::ViewEvent(
            Com::Orvane::Core::ViewEvent::OPEN, Com::Orvane::Core::ViewType::Of<RewardPageView>(),
            Com::Orvane::Core::LayerEnum::Top));
        // The callback copies the coins at the moment it is called. Reading 140, which is 100 +
        // 40, shows that the grant was already made by then; had the caller been told first, it
        // would have seen 100.
        RewardPageDefinition::Instance().SetRewardTarget(
            RewardType::Coins, 40, [&] { seenGold = PlayerInfoModel::Instance().RoleGold(); });
    });
    auto a =
        Play(run, "inspect view:RewardPageView\nback\nclick view:RewardPageView/rewardButton\nadvance 0.2\n"
                  "state\nadvance 0.2\nstate\n");
    EXPECT_EQ(a[1]["closed"], nullptr) << "the back key does not close a reward page";
    // Removing the back key's answer moves the later ones down by one: the two states, answers 4
    // and 6 of the script, are read below as 3 and 5.
    a.erase(a.begin() + 1);
    EXPECT_EQ(a[0]["fields"]["rewardText"]["text"], "Coins X40") << a[0].dump();
    EXPECT_EQ(a[0]["fields"]["rewardIcon"]["sprite"], "Images/RewardItems/Reward_Coins");
    EXPECT_EQ(seenGold, "140");
    EXPECT_TRUE(Views(a[3], "Top").empty());
    // Closing the page left the main page bare: the 40 booked coins rain, 25 of them (the pool).
    EXPECT_EQ(a[3]["drops"]["booked"], nlohmann::json::object());
    // Pieces still waiting for their turn count as in flight. Only 0.4 s have passed since the
    // click, when at most seven can have appeared: the first after 0.1 s, the others 0.05 s apart.
    EXPECT_EQ(a[5]["drops"]["inFlight"], 25);
}

// An address is resolved from left to right, and the error names the first part that fails: a view
// that is not open, then a field it does not have, then a field that exists but is hidden. A click
// on a view without a field is refused, while inspect accepts that same address.
TEST_F(RewardRun, ViewAddressesSayWhatIsWrong)
{
    auto a = Play(run, "click view:OfflineView/m_DiamondButton\nclick view:MainPageView/m_Nothing\n"
                       "click view:MainPageView/m_BigCoin\ninspect view:Nope\nclick view:MainPageView\n"
                       "inspect view:MainPageView\n");
    EXPECT_EQ(a[0]["error"], "view OfflineView is not open");
    EXPECT_EQ(a[1]["error"], "view MainPageView has no field m_Nothing");
    EXPECT_EQ(a[2]["error"], "MainPageView/m_BigCoin is hidden");
    EXPECT_EQ(a[3]["error"], "view Nope is not open");
    EXPECT_FALSE(a[4]["ok"]);
    const auto& f = a[5]["fields"];
    EXPECT_EQ(f["m_RoleButton"]["kind"], "button");
    EXPECT_EQ(f["m_RoleButton"]["interactable"], true);
    EXPECT_EQ(f["m_CoinText"]["kind"], "text");
    EXPECT_EQ(f["m_ExpSlider"]["kind"], "slider");
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // The rest of the sprite name is left open.
    EXPECT_EQ(f["m_HeroImage"]["sprite"].get<std::string>().rfind("Images/Hero_main/", 0), 0u);
}

// Sources of a sound playing now, under the audio manager.
int Playing(const std::string& sound)
{
    auto& audio = Com::Orvane::Core::AudioManager::Instance().GetGameObject();
    int n = 0;
    for (size_t i = 0; i < audio.ChildCount(); ++i)
    {
        auto* source = audio.Child(i)->GetComponent<engine::AudioSource>();
        // A source is counted only while it plays. One that has finished may still be there under
        // the same name and must not be taken for a sound that is heard now.
        n += audio.Child(i)->Name() == sound && source && source->IsPlaying() ? 1 : 0;
    }
    return n;
}

// Follows one rain from booking to return: bookings add up until they are released, the release
// starts the pieces one after another, and each piece goes back to the pool when it is home.
TEST_F(RewardRun, ABookingRainsAtMostAPoolOfPiecesThatFlyHome)
{
    auto a = In([] {
        using namespace Module::DropItem;
        DropItemDefinition::Drop(DropItemType::Coins, 10);
        DropItemDefinition::Drop(DropItemType::Coins, 20);
        // Zero and negative amounts must leave no booking at all. The empty booking list and the
        // missing diamond sound below both depend on it.
        DropItemDefinition::Drop(DropItemType::Diamonds, 0);
        DropItemDefinition::Drop(DropItemType::Diamonds, -3);
        DropItemDefinition::InvokeDrop();
        EXPECT_EQ(DropItemDefinition::State()["booked"], nlohmann::json::object());
        EXPECT_EQ(Playing("AddGold"), 1) << "two bookings, one release, one sound";
        EXPECT_EQ(Playing("AddDiamond"), 0) << "no diamonds booked, no sound";
        auto* c = DropItemsController::Find();
        EXPECT_NE(c, nullptr);
        // The interval is handed out of the lambda because the sample times further down are
        // worked out from it. With no controller the result is 0, which fails the check instead of
        // reading through null.
        return c ? c->dropDisTime : 0.0f;
    });
    EXPECT_FLOAT_EQ(a, 0.05f);
    // Counts the coin pieces that are visible now, looking up all 25 of the pool by name. A piece
    // that cannot be found counts as hidden, so the count is also 0 when the body itself is
    // missing.
    auto count = [&] {
        return In([] {
            int shown = 0;
            for (int i = 0; i < 25; ++i)
            {
                auto* n = engine::World::Current().GetScene().FindRoot("DropItemsBody");
                auto* piece = n ? n->FindChild("SaveArea/Coins_" + std::to_string(i)) : nullptr;
                shown += piece && piece->ActiveSelf() ? 1 : 0;
            }
            return shown;
        });
    };
    // The first piece shows 0.1 s after release, the others 0.05 s apart: all 25 by 1.3 s.
    run.Advance(0.09);
    EXPECT_EQ(count(), 0);
    // 0.14 s since the release: the first piece came at 0.1 s and the second is due at 0.15 s, so
    // exactly one is visible.
    run.Advance(0.05);
    EXPECT_EQ(count(), 1);
    // 1.34 s since the release: the last of the 25 was due at 0.1 + 24 x 0.05 = 1.3 s, and the
    // first must not be home yet for the count to be full.
    run.Advance(1.2);
    EXPECT_EQ(count(), 25);
    EXPECT_EQ(State()["drops"]["inFlight"], 25);
    run.Advance(4.0);
    EXPECT_EQ(count(), 0) << "home and back in the pool";
    EXPECT_EQ(State()["drops"]["inFlight"], 0);
}

TEST_F(RewardRun, TheOverlayRunsSixtySecondsPerTriggerAndTriggersExtendIt)
{
    // True only if the controller, its overlay object and that object's active flag are all there,
    // so it can be asked at any time.
    auto overlay = [&] {
        return In([] {
            auto* c = Module::DropItem::DropItemsController::Find();
            return c && c->fullScreenDrop && c->fullScreenDrop->ActiveSelf();
        });
    };
    In([] { Module::DropItem::DropItemDefinition::ExecuteFullScreenDrop(); });
    run.Advance(10);
    // With 50 s left, this trigger adds 60 and moves the end to 120 s. If it restarted the time
    // instead, the overlay would end at 70 s and the check at 118 s would fail.
    In([] { Module::DropItem::DropItemDefinition::ExecuteFullScreenDrop(); });
    EXPECT_TRUE(overlay());
    run.Advance(108);
    EXPECT_TRUE(overlay()) << "118 s after the first trigger";
    run.Advance(3);
    EXPECT_FALSE(overlay()) << "121 s after the first trigger";
}

TEST_F(RewardRun, PaidVideosCountTowardsTheDailyTask)
{
    // Six seconds are enough for a video to play out and be counted. The second one is requested
    // after rewarded videos are switched off, so the same wait must leave the counter where it
    // was.
    auto a = Play(run, "get WatchedADNum\nads show rewarded\nadvance 6\nads rewarded off\nads show rewarded\n"
                       "advance 6\nget WatchedADNum\n");
    EXPECT_EQ(a[0]["value"], 0);
    EXPECT_EQ(a[6]["value"], 1) << "one paid video; the one that never came pays nothing";
}

// The speed-up screen, opened from the main page's speed button.
class SpeedUpRun : public RewardRun
{
  protected:
    // The base set-up has to run first, as it brings the game past the guide. The 30 diamonds pay
    // for ten boosts at 3 each.
    void SetUp() override
    {
        RewardRun::SetUp();
        // The back key puts the celebration of the new level away.
        Play(run,
             "set RoleUnlockHero 2\nset RoleUnlockHero 3\nset RoleDimond 30\nadvance 0.1\nadvance 0.1\nback\n"
             "click main:SpeedButton\nadvance 0.2\n");
    }
    // Maps each phase still on offer to whether the reserve has reached it. A claimed phase has no
    // entry at all, which is different from false. A closed screen gives an empty map, so it
    // cannot pass for three unreached phases. The cast relies on the name that was looked up.
    std::map<int, bool> Icons()
    {
        return In([] {
            auto* v = static_cast<Module::SpeedUp::SpeedUpView*>(
                Com::Orvane::Core::ViewConsole::FindOpenView("SpeedUpView"));
            return v ? v->PhaseIcons() : std::map<int, bool>{};
        });
    }
};

TEST_F(SpeedUpRun, TwoBoostsReachTheFirstPhaseOnly)
{
    ASSERT_EQ(Icons(), (std::map<int, bool>{{1, false}, {2, false}, {3, false}}));
    auto a = Play(
        run, "click view:SpeedUpView/m_SpeedUpButton\nadvance 0.1\nclick view:SpeedUpView/m_SpeedUpButton\n"
             "advance 0.1\nstate\n");
    // Two boosts of 150 s each, for 3 diamonds apiece: 30 - 6 leaves 24. In the phases list 0 is
    // not reached, 1 is reached and 2 is claimed.
    EXPECT_EQ(a[4]["speedUp"]["reserve"], 300.0);
    EXPECT_EQ(a[4]["speedUp"]["phases"], nlohmann::json::array({1, 0, 0}));
    EXPECT_EQ(a[4]["player"]["RoleDimond"], 24);
    EXPECT_EQ(a[4]["specialRewards"]["queued"], nlohmann::json::array({"SpeedUp"})) << "one notice for both";
    EXPECT_EQ(Icons(), (std::map<int, bool>{{1, true}, {2, false}, {3, false}}));
}

// The open window's own countdown shows in state beside the reserve; closed, there is none.
TEST_F(SpeedUpRun, StateShowsTheWindowsOwnCountdown)
{
    // The screen is closed and opened again after the boost, so its countdown must come from the
    // stored reserve and not from the tap. Eleven seconds later 150 has become 139, shown as
    // 02:19. The extra 0.05 s keeps the sample away from the moment a second changes.
    auto a = Play(run, "state\nclick view:SpeedUpView/m_SpeedUpButton\nadvance 0.1\nclick "
                       "view:SpeedUpView/m_ExitButton\nadvance 0.2\nclick main:SpeedButton\nadvance 11.05\n"
                       "state\nclick view:SpeedUpView/m_ExitButton\nadvance 0.2\nstate\n");
    EXPECT_EQ(a[0]["speedUp"]["window"]["seconds"], 0.0);
    const auto& open = a[7]["speedUp"];
    EXPECT_EQ(open["window"]["seconds"], 139.0) << open.dump();
    EXPECT_EQ(open["window"]["text"], "02:19");
    EXPECT_NEAR(open["reserve"].get<double>(), 139.0, 0.5);
    EXPECT_EQ(a.back()["speedUp"]["window"], nullptr);
}

// The celebration of a new vehicle level, phase by phase, until Great! puts it away.
TEST_F(RewardRun, StateFollowsTheNewKartCelebration)
{
    // Samples the celebration about 0.2 s and 3.2 s after the level is set, once in each phase;
    // the back key then ends it, and the entry in state turns null.
    auto a = Play(run, "state\nset RoleUnlockHero 2\nadvance 0.2\nstate\nadvance 3\nstate\nback\nadvance "
                       "0.2\nstate\n");
    EXPECT_EQ(a[0]["celebration"], nullptr);
    EXPECT_EQ(a[3]["celebration"]["level"], 2) << a[3]["celebration"].dump();
    EXPECT_EQ(a[3]["celebration"]["phase"], "hit");
    EXPECT_EQ(a[5]["celebration"]["phase"], "infos");
    EXPECT_EQ(a[5]["celebration"]["covered"], false);
    EXPECT_EQ(a.back()["celebration"], nullptr);
}

TEST_F(SpeedUpRun, BoostsStopAtTheCapAndDiamondsMustSuffice)
{
    // 1,700 leaves room for only 100 of the next boost's 150 seconds, so that tap must be cut off
    // at the cap and not refused.
    In([] { Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(1700); });
    auto a =
        Play(run, "click view:SpeedUpView/m_ExitButton\nadvance 0.1\nclick main:SpeedButton\nadvance 0.1\n"
                  "click view:SpeedUpView/m_SpeedUpButton\nadvance 0.1\nset RoleDimond 2\n"
                  "click view:SpeedUpView/m_SpeedUpButton\nadvance 0.1\nstate\ninspect view:SpeedUpView\n");
    EXPECT_NEAR(a[9]["speedUp"]["reserve"].get<double>(), 1800.0, 0.5) << "1,700 + 150 stops at 1,800";
    // The second tap finds 2 diamonds where 3 are needed. It raises the alert and leaves the 2
    // untouched.
    EXPECT_EQ(a[9]["alerts"].back(), "Shortage of diamonds");
    EXPECT_EQ(a[9]["player"]["RoleDimond"], 2);
    EXPECT_EQ(a[10]["fields"]["m_TimeText"]["text"], "30:00");
    EXPECT_EQ(Icons(), (std::map<int, bool>{{1, true}, {2, true}, {3, true}}));
}

TEST_F(SpeedUpRun, AClaimedPhaseStaysGoneForTheDayAndComesBackTheNext)
{
    In([] { PlayerInfoModel::Instance().SetRoleGold("0"); });
    auto a = Play(run, "click view:SpeedUpView/m_ExitButton\nadvance 0.1\n");
    // 1,000 s reach the first two phases but not the third, so the second can be claimed while an
    // unreached one remains for comparison.
    In([] { Com::Orvane::Scripts::Module::Economy::BoostClock::Instance().StartSpeed(1000); });
    a = Play(
        run,
        "click main:SpeedButton\nadvance 0.1\nclick view:SpeedUpView/m_PhaseParent/2\nadvance 0.1\n"
        "click view:SpeedUpView/m_ExitButton\nadvance 0.1\nclick main:SpeedButton\nadvance 0.1\nstate\n");
    ASSERT_TRUE(a[2]["ok"]) << a[2].dump();
    EXPECT_EQ(a[8]["speedUp"]["phases"], nlohmann::json::array({1, 2, 0}));
    EXPECT_EQ(a[8]["player"]["RoleGold"], "0") << "no vehicle on the apron: the phase pays 0 and is claimed";
    EXPECT_EQ(Icons().count(2), 0u);
    // The jump moves the calendar by a day without using up the reserve. That is why phase 2 goes
    // from claimed (2) to reached (1) and not to 0.
    a = Play(run, "click view:SpeedUpView/m_ExitButton\nadvance 0.1\nclock +86400\nclick main:SpeedButton\n"
                  "advance 0.1\nstate\n");
    EXPECT_EQ(a[5]["speedUp"]["phases"], nlohmann::json::array({1, 1, 0}))
        << "a new day: every phase again; the reserve (about 1,000 s) reaches the first two";
    EXPECT_EQ(Icons().size(), 3u);
}

} // namespace

namespace {

// A game that has been away: back from the background after `away` seconds, 10 coins a second.
class OfflineRun : public RewardRun
{
  protected:
    // Coins are set back to zero on every call, so a test may go away twice and still read the
    // second payout alone. The short advance after resuming gives the popup time to open.
    void Away(int seconds)
    {
        // The first trip to the background writes nothing; the second records the offline start.
        Play(run, "set HeroProfit 10\nset RoleGold 0\npause\nresume\nadvance 0.1\npause\nclock +" +
                      std::to_string(seconds) + "\nresume\nadvance 0.2\n");
    }
};

TEST_F(OfflineRun, ReturningFromTheBackgroundOpensThePopupWithTheBandAmount)
{
    Away(119);
    EXPECT_TRUE(Views(State(), "Top").empty()) << "1 minute 59 seconds away: no popup";
    Away(3600);
    auto s = State();
    ASSERT_EQ(Views(s, "Top"), std::vector<std::string>{"OfflineView"});
    // 10 a second: band 0..1 h at 100 percent = 36,000.
    EXPECT_EQ(s["offline"]["amount"], "36,000");
    // The amount is written with a comma on the popup and in its state entry, but without one in
    // the player's coins. The plain close button pays it once, unmultiplied.
    auto a =
        Play(run, "inspect view:OfflineView\nclick view:OfflineView/m_CloseButton\nadvance 0.2\nstate\n");
    EXPECT_EQ(a[0]["fields"]["m_NumText"]["text"], "36,000");
    EXPECT_EQ(a[3]["player"]["RoleGold"], "36000");
    EXPECT_EQ(a[3]["offline"]["due"], false) << "the offline start is cleared";
    EXPECT_EQ(a[3]["drops"]["inFlight"], 25) << "the 50-coin shower rains a pool of pieces";
}

TEST_F(OfflineRun, AVideoDoublesASecondAfterItPaysAndNoVideoChangesNothing)
{
    Away(3600);
    // The second video is sampled twice, 5.5 s and 6.1 s after the tap. The grant falls between
    // the two: 2 x 36,000, with the popup gone by then.
    auto a =
        Play(run, "ads rewarded off\nclick view:OfflineView/m_ADButton\nadvance 1\nstate\nads rewarded on\n"
                  "click view:OfflineView/m_ADButton\nadvance 5.5\nstate\nadvance 0.6\nstate\n");
    EXPECT_EQ(Views(a[3], "Top"), std::vector<std::string>{"OfflineView"}) << "no video: the popup stays";
    EXPECT_EQ(a[3]["player"]["RoleGold"], "0");
    EXPECT_EQ(a[7]["player"]["RoleGold"], "0") << "the grant waits a second after the video";
    EXPECT_EQ(a[9]["player"]["RoleGold"], "72000");
    EXPECT_TRUE(Views(a[9], "Top").empty());
}

TEST_F(OfflineRun, DiamondsTripleOnlyWhenThereAreFive)
{
    Away(3600);
    // Close is tapped right after the diamond button, with no time advanced between them. If both
    // paid, the total would be 3 x 36,000 + 36,000 = 144,000 instead of 108,000.
    auto a = Play(
        run,
        "set RoleDimond 4\nclick view:OfflineView/m_DiamondButton\nadvance 0.2\nstate\n"
        "set RoleDimond 5\nclick view:OfflineView/m_DiamondButton\nclick view:OfflineView/m_CloseButton\n"
        "advance 0.2\nstate\n");
    EXPECT_EQ(a[3]["alerts"].back(), "Shortage of Diamonds");
    EXPECT_EQ(a[3]["player"]["RoleGold"], "0");
    EXPECT_EQ(a[8]["player"]["RoleGold"], "108000") << "paid once, tripled, however fast the taps";
    EXPECT_EQ(a[8]["player"]["RoleDimond"], 0);
}

} // namespace
