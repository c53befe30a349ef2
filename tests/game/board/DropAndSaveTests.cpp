/*
 * Plays whole games to check how vehicles reach the board's slots, in boxes or by purchase, and
 * what a save holds after the game stops. The box tests set the free-box countdown, the owed
 * counter or a purchase, advance game time and then read slots and boxes. The save tests end one
 * game by Quit or SIGKILL and open another BoardGame on the same path, comparing it with what the
 * first one held. The models are reached through singletons, so a Scope is opened right after the
 * game and must outlive their use.
 */
#include "game/config/CfgHeroAttributemain.h"
#include "tests/game/board/BoardFixture.h"

#include "game/board/BoardModel.h"
#include "game/board/InitCarCommand.h"
#include "game/player/HeroInfoModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoEvent.h"

#include <csignal>
#include <sys/wait.h>

namespace {

using namespace boardtest;
using Com::Orvane::Scripts::Module::Hero::HeroInfoModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoEvent;

std::vector<CarBox*> Boxes(BoardGame& /*g*/)
{
    // Without a PartLot object the answer is an empty list, so callers can ask for its size with
    // no null check.
    auto* lot = engine::GameObject::Find("PartLot");
    return lot ? lot->GetComponentsInChildren<CarBox>(true) : std::vector<CarBox*>{};
}

TEST(DropBoxes, WeightedPick)
{
    // The weights add up to bounds of 60, 90 and 100, and a draw takes the first entry whose bound
    // lies above it. So 59 gives entry 0, 60 already gives entry 1, and 100, which lies below no
    // bound, falls back to entry 0.
    std::vector<int> rate = {60, 30, 10};
    for (auto [draw, index] :
         std::vector<std::pair<int, int>>{{1, 0}, {59, 0}, {60, 1}, {89, 1}, {90, 2}, {99, 2}, {100, 0}})
    {
        EXPECT_EQ(InitCarCommand::PickIndex(rate, draw), index) << draw;
    }
    // A single weight leaves nothing to choose: 99 is below its bound, and 100 reaches entry 0
    // through the fallback.
    for (int draw : {1, 50, 99, 100})
    {
        EXPECT_EQ(InitCarCommand::PickIndex({100}, draw), 0);
    }
}

TEST(DropBoxes, FreeBoxWaitsForTheGuideThenOpensBySelf)
{
    BoardGame g("", false);
    BoardGame::Scope s(g);
    // Longer than the whole 30 s countdown, so a countdown running during the guide would have
    // dropped a box by now.
    g.Advance(40.0);
    EXPECT_EQ(HeroInfoModel::Instance().TotalTime, 30) << "no countdown during the first guide";
    EXPECT_EQ(g.Parked(), 0);

    g.Player().SetIsFirstGuideOver(1);
    // Stops just short of 30 s. The loop below then goes on in steps of 0.05 s, at most 1.5 s in
    // all, so the drop is caught no more than about one step late and the opening time can be
    // measured from it.
    g.Advance(28.9);
    EXPECT_EQ(g.Parked(), 0);
    int steps = 0;
    while (Boxes(g).empty() && steps < 30)
    {
        g.Advance(0.05);
        ++steps;
    }
    ASSERT_EQ(g.Parked(), 1) << "the box drops when the 30 s are up";
    ASSERT_EQ(Boxes(g).size(), 1u);
    CarBox* box = Boxes(g)[0];
    EXPECT_EQ(box->GetGameObject().Name(), "box");
    EXPECT_FALSE(box->car->ActiveSelf()) << "the vehicle waits hidden in its box";
    EXPECT_EQ(HeroInfoModel::Instance().TotalTime, 30);
    // Together with the next step this brackets the 5.8 s: the box is still closed after 5.7 s and
    // open after 5.85 s, and the one step of doubt about the drop fits between them.
    g.Advance(5.7);
    EXPECT_FALSE(box->IsOpen());
    g.Advance(0.15);
    EXPECT_TRUE(box->IsOpen()) << "opens by itself 5.8 s after it dropped";
    // The countdown read 30 less than 6 s ago, so 15 is a newly set value and not the old one
    // ticking down.
    EXPECT_EQ(HeroInfoModel::Instance().TotalTime, 15);
    // Leaves time for the opened box to go away; the vehicle it carried stays in the slot.
    g.Advance(2.5);
    EXPECT_TRUE(Boxes(g).empty());
    EXPECT_EQ(g.Parked(), 1);
}

TEST(DropBoxes, AFullApronHoldsTheFreeBoxUntilASlotFrees)
{
    BoardGame g;
    BoardGame::Scope s(g);
    // A distant countdown keeps free boxes out of the setup, which would otherwise compete with
    // the placed vehicles for slots.
    HeroInfoModel::Instance().TotalTime = 1000;
    g.Place(1, 6);
    ASSERT_TRUE(g.Board().freePark.empty());
    // The countdown runs out early in the 40 s with no slot free. It has to stay at or below zero,
    // which keeps the box due, and not start again at 30.
    HeroInfoModel::Instance().TotalTime = 2;
    g.Advance(40.0);
    EXPECT_LE(HeroInfoModel::Instance().TotalTime, 0);
    uint32_t a = g.SlotOf(1);
    // The apron's only level is its highest: sold on the second drop.
    g.DragTo(g.SlotScreen(a), g.BinScreen());
    g.DragTo(g.SlotScreen(a), g.BinScreen());
    ASSERT_EQ(g.Parked(), 5);
    // No new countdown is waited for: the box that was due takes the freed slot, and only then is
    // the time back at 30.
    g.Advance(1.0);
    EXPECT_EQ(g.Parked(), 6);
    EXPECT_EQ(HeroInfoModel::Instance().TotalTime, 30);
}

TEST(DropBoxes, OwedHighBoxesDropHalfASecondApart)
{
    BoardGame g;
    BoardGame::Scope s(g);
    HeroInfoModel::Instance().TotalTime = 1000;
    g.Place(1, 1);
    ASSERT_EQ(g.Board().freePark.size(), 5u);
    g.Player().SetRoleFallHero(3);
    // The samples fall 0.05 s to either side of the first drop at 0.5 s, then 0.05 s after those
    // at 1.0 s and 1.5 s.
    g.Advance(0.45);
    EXPECT_EQ(g.Parked(), 1);
    g.Advance(0.1);
    EXPECT_EQ(g.Parked(), 2);
    g.Advance(0.5);
    EXPECT_EQ(g.Parked(), 3);
    g.Advance(0.5);
    EXPECT_EQ(g.Parked(), 4);
    EXPECT_EQ(g.Player().RoleFallHero(), 0);
    int high = 0;
    for (auto* box : Boxes(g))
    {
        // The object's name tells the kinds apart: an owed high box is "box3ji", while the free
        // one is plain "box". All three are still there because the oldest is only about a second
        // old.
        high += box->GetGameObject().Name() == "box3ji" ? 1 : 0;
    }
    EXPECT_EQ(high, 3);
    // Two slots are still free, so it is the spent counter that stops a fourth box, not a lack of
    // room.
    g.Advance(2.0);
    EXPECT_EQ(g.Parked(), 4);
}

TEST(DropBoxes, TutorialPurchaseIsFreeTakesTheLowestSlotAndWaitsForATap)
{
    BoardGame g("", false);
    BoardGame::Scope s(g);
    g.Place(1, 1);
    // The coins would cover a paid purchase of this level, so an unchanged 500 shows that the
    // tutorial one costs nothing.
    g.Player().SetRoleGold("500");
    g.Buy(2, 2u, 2);
    g.Advance(0.5);
    EXPECT_EQ(g.Player().RoleGold(), "500");
    EXPECT_EQ(g.Level(2), 2) << "the lowest free slot";
    ASSERT_EQ(Boxes(g).size(), 1u);
    CarBox* box = Boxes(g)[0];
    // Well past the 5.8 s after which a free box opens by itself.
    g.Advance(10.0);
    EXPECT_FALSE(box->IsOpen()) << "a tutorial box opens only by a tap";
    g.TapAt(g.Screen(&box->GetGameObject()));
    EXPECT_TRUE(box->IsOpen());
}

// A box stands on its own slot, not beside it over the next slot's level plate, and a tap on the
// slot's centre opens it.
TEST(DropBoxes, ABoxStandsOnItsSlotAndATapOnTheSlotOpensIt)
{
    BoardGame g("", false);
    BoardGame::Scope s(g);
    g.Player().SetRoleGold("500");
    g.Buy(2, 2u, 2);
    g.Advance(0.5);
    ASSERT_EQ(Boxes(g).size(), 1u);
    CarBox* box = Boxes(g)[0];
    // The apron is empty here, so the lowest free slot is 1.
    ASSERT_EQ(box->slot.Get(), g.Slot(1));
    glm::vec2 slot = g.SlotScreen(1);
    glm::vec2 drawn = g.Screen(&box->GetGameObject());
    EXPECT_NEAR(drawn.x, slot.x, 1.0f);
    EXPECT_NEAR(drawn.y, slot.y, 1.0f);
    // The tap goes to the slot's own screen point, not the box's, so it fails if the box is drawn
    // or hit elsewhere.
    g.TapSlot(1);
    EXPECT_TRUE(box->IsOpen()) << "a tap on the slot's centre opens its box";
}

TEST(Save, ARelaunchRebuildsApronAndTrackAndClosedBoxesComeBackPlain)
{
    std::string save = TempSave("relaunch");
    // Slot id to the raw text saved for that slot, with an empty text for an empty slot.
    std::map<int, std::string> entries;
    int lastLevel = 0;
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        HeroInfoModel::Instance().TotalTime = 1000;
        g.Place(3, 2);
        g.Place(1, 1);
        g.TapSlot(g.SlotOf(3));
        // The last slot is restored like every other.
        uint32_t last = g.Board().parkDic.rbegin()->first;
        if (!g.Car(last))
        {
            // Level 1 has a single vehicle, so moving it into the empty last slot is a plain move
            // and no merge.
            g.Drag(g.SlotOf(1), last);
        }
        ASSERT_NE(g.Level(last), 0);
        lastLevel = g.Level(last);
        g.Player().SetRoleFallHero(1);
        // Just over the half second an owed box needs to drop, and far too short for it to open.
        g.Advance(0.6);
        ASSERT_EQ(Boxes(g).size(), 1u) << "a box still closed at the stop";
        for (auto& [id, slot] : g.Board().parkDic)
        {
            // Read before Quit, because the first game and its models are gone when the second one
            // is compared.
            entries[static_cast<int>(id)] = g.Player().GetRoleHeroinfo(static_cast<int>(id));
        }
        g.run->Quit();
    }
    BoardGame g(save);
    BoardGame::Scope s(g);
    for (auto& [id, entry] : entries)
    {
        EXPECT_EQ(g.Player().GetRoleHeroinfo(id), entry) << id;
        EXPECT_EQ(g.Car(static_cast<uint32_t>(id)) != nullptr, !entry.empty()) << id;
        if (auto* car = g.Car(static_cast<uint32_t>(id)))
        {
            EXPECT_TRUE(car->GetGameObject().ActiveSelf()) << "no box after a relaunch";
            // An entry is the level, a comma and the car state, so a level 3 vehicle in state 1
            // would read "3,1".
            EXPECT_EQ(std::to_string(car->heroData->id) + "," + std::to_string(car->carState), entry);
        }
    }
    EXPECT_EQ(g.Level(g.Board().parkDic.rbegin()->first), lastLevel);
    EXPECT_TRUE(Boxes(g).empty());
    EXPECT_EQ(g.Running().size(), 1u);
    EXPECT_EQ(g.Player().HeroCount(), 1);
    std::filesystem::remove_all(std::filesystem::path(save).parent_path());
}

TEST(Save, ThePurchaseOfAFullApronIsOwedAndPlacedWhenASlotFrees)
{
    std::string save = TempSave("owed");
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        HeroInfoModel::Instance().TotalTime = 1000;
        g.Place(1, 6);
        g.Player().SetRoleGold("500");
        // The price is 212 coins, taken at once although no slot is free: 500 - 212 = 288. The
        // vehicle itself goes on the owed list, whose pairs begin with the level.
        g.Buy(2, 0u);
        g.Advance(1.0);
        EXPECT_EQ(g.Player().RoleGold(), "288");
        EXPECT_EQ(InitCarCommand::Owed(), (std::vector<std::pair<int, int>>{{2, 0}}));
        g.run->Quit();
    }
    BoardGame g(save);
    BoardGame::Scope s(g);
    // Set again for the second game, so that only the owed vehicle can fill the slot about to be
    // freed.
    HeroInfoModel::Instance().TotalTime = 1000;
    EXPECT_EQ(g.Parked(), 6);
    const uint32_t sold = g.SlotOf(1);
    g.DragTo(g.SlotScreen(sold), g.BinScreen());
    g.DragTo(g.SlotScreen(sold), g.BinScreen());
    g.Advance(0.5);
    EXPECT_EQ(g.Parked(), 6);
    // SlotOf answers 0 when no slot holds the level.
    EXPECT_NE(g.SlotOf(2), 0u) << "the owed vehicle took the freed slot";
    EXPECT_TRUE(InitCarCommand::Owed().empty());
    std::filesystem::remove_all(std::filesystem::path(save).parent_path());
}

// A child process plays on the save and is killed in the middle of one action, between two of its
// writes; the save must then hold the action whole or not at all.
void KilledMidAction(const std::string& save, const std::function<void(BoardGame&)>& setup,
                     const std::function<void(BoardGame&)>& act)
{
    // The child gets its own copy of the process, so the save on disk is all that its game leaves
    // to the parent.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        setup(g);
        g.Advance(0.1);
        act(g);
        g.Advance(1.0);
        // Reached only if the action ended without the kill; the parent then sees a normal exit
        // and fails. _exit also keeps the child from running the rest of the test program.
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A fatal assertion returns from this helper only, so the calling test still goes on to its
    // own checks.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to die mid-action";
}

// Listeners that end the process at the moment an event is told. SIGKILL cannot be caught, so no
// destructor or closing write runs afterwards. There are two methods because the two events pass
// different argument types.
struct Killer
{
    void Kill(int) { raise(SIGKILL); }
    void KillGold(const Com::Orvane::Core::Utils::AlphasInt&) { raise(SIGKILL); }
};

TEST(Save, AKillMidMergeOrMidPurchaseLeavesTheActionWholeOrUndone)
{
    std::string save = TempSave("kill");
    // Static, so the lambdas can use it without a capture.
    static Killer killer;
    KilledMidAction(
        save,
        [](BoardGame& g) {
            HeroInfoModel::Instance().TotalTime = 1000;
            g.Place(1, 2);
        },
        [](BoardGame& g) {
            // The new highest level is told between the merged vehicle's entry and the source's.
            PlayerInfoEvent::Instance().OnRoleUnlockHeroInput(engine::Listen(&killer, &Killer::Kill));
            uint32_t a = g.SlotOf(1);
            // The child dies inside this drag, before the merge is complete.
            g.Drag(a, g.SlotOf(1, a));
        });
    {
        BoardGame g(save);
        BoardGame::Scope s(g);
        EXPECT_EQ(g.Parked(), 2) << "the merge never reached the save";
        EXPECT_NE(g.SlotOf(1), 0u);
        EXPECT_EQ(g.SlotOf(2), 0u);
        g.run->Quit();
    }
    // Goes on with the same save, so the two level 1 vehicles are still parked when the purchase
    // begins.
    KilledMidAction(
        save, [](BoardGame& g) { g.Player().SetRoleGold("500"); },
        [](BoardGame& g) {
            // The payment is told before the vehicle's slot is written.
            PlayerInfoEvent::Instance().OnRoleGoldInput(engine::Listen(&killer, &Killer::KillGold));
            g.Buy(1, 0u);
        });
    BoardGame g(save);
    BoardGame::Scope s(g);
    // The 500 set before the purchase is kept and the price is not taken. With two vehicles still
    // parked, neither half of the purchase was saved.
    EXPECT_EQ(g.Player().RoleGold(), "500");
    EXPECT_EQ(g.Parked(), 2);
    std::filesystem::remove_all(std::filesystem::path(save).parent_path());
}

} // namespace
