#include "game/config/CfgHeroAttributemainMgr.h"
#include "tests/game/board/BoardFixture.h"

#include "app/console/BackKey.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BoardModel.h"
#include "game/board/ModelLook.h"
#include "game/core/EventDispatcher.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/HeroInfoModel.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewEvent.h"

#include <cmath>

namespace {

using namespace boardtest;
using Com::Orvane::Scripts::Module::Hero::HeroInfoModel;

TEST(Apron, MergeSwapMoveAndSellThroughDrags)
{
    BoardGame g;
    BoardGame::Scope s(g);
    ASSERT_EQ(g.Board().parkDic.size(), 6u);
    g.Place(1, 2);
    uint32_t a = g.SlotOf(1), b = g.SlotOf(1, a);
    ASSERT_TRUE(a && b);

    // Merge: a new highest level raises the unlocked level and brings the free box forward.
    HeroInfoModel::Instance().TotalTime = 25;
    g.Drag(a, b);
    EXPECT_EQ(g.Level(b), 2);
    EXPECT_EQ(g.Car(a), nullptr);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(a)), "");
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(b)), "2,0");
    EXPECT_EQ(g.Player().RoleUnlockHero(), 2);
    EXPECT_EQ(HeroInfoModel::Instance().TotalTime, 15);
    EXPECT_EQ(g.Player().RoleExp(), 4) << "merge_exp of level 2";
    EXPECT_EQ(g.Player().CombineCarNum(), 1);
    // The new level's celebration covers the apron until it is put away.
    g.Advance(0.1);
    EXPECT_EQ(lapmerge::CloseTopmostView(g.run->World()), "UnlockHeroView");

    // A merge into a level already reached leaves the countdown alone.
    g.Place(1, 2);
    HeroInfoModel::Instance().TotalTime = 1000;
    uint32_t c = g.SlotOf(1), d = g.SlotOf(1, c);
    g.Drag(c, d);
    EXPECT_EQ(g.Player().RoleUnlockHero(), 2);
    EXPECT_GT(HeroInfoModel::Instance().TotalTime, 990);

    // Swap: a level 1 onto a level 2; both stay parked, both entries are written under the new ids.
    g.Place(1, 1);
    uint32_t one = g.SlotOf(1), two = g.SlotOf(2);
    g.Drag(one, two);
    EXPECT_EQ(g.Level(two), 1);
    EXPECT_EQ(g.Level(one), 2);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(two)), "1,0");
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(one)), "2,0");

    // Move onto a free slot: the old entry empties and its id goes back into the sorted free list.
    ASSERT_FALSE(g.Board().freePark.empty());
    uint32_t free = g.Board().freePark.back();
    g.Drag(two, free);
    EXPECT_EQ(g.Level(free), 1);
    EXPECT_EQ(g.Car(two), nullptr);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(two)), "");
    EXPECT_TRUE(std::is_sorted(g.Board().freePark.begin(), g.Board().freePark.end()));
    EXPECT_EQ(std::count(g.Board().freePark.begin(), g.Board().freePark.end(), two), 1);

    // Nowhere: back to its slot.
    g.DragTo(g.SlotScreen(free), {360.0f, 1250.0f});
    EXPECT_EQ(g.Level(free), 1);
    EXPECT_EQ(g.Car(free)->GetTransform().LocalPosition(), glm::vec3(0.0f));

    // Over the bin: sold for half of hero_price x 10^hero_price_unit (level 1: 100, unit 0). The
    // apron's highest levels are sold on a second drop (the first one asks).
    g.Player().SetRoleGold("1000");
    g.Player().SetRoleHistoryGold("1000");
    g.DragTo(g.SlotScreen(free), g.BinScreen());
    g.DragTo(g.SlotScreen(free), g.BinScreen());
    EXPECT_EQ(g.Car(free), nullptr);
    EXPECT_EQ(g.Player().RoleGold(), "1050");
    EXPECT_EQ(g.Player().RoleHistoryGold(), "1050");

    // The sale scales hero_price by 10^hero_price_unit, not by the buy price's 10^(unit + 5):
    // level 20 (1.59, unit 3) sells for 795.
    g.Place(20, 1);
    uint32_t high = g.SlotOf(20);
    ASSERT_NE(high, 0u);
    g.DragTo(g.SlotScreen(high), g.BinScreen());
    EXPECT_NE(g.Car(high), nullptr) << "the highest level went on one drop";
    g.DragTo(g.SlotScreen(high), g.BinScreen());
    EXPECT_EQ(g.Car(high), nullptr);
    EXPECT_EQ(g.Player().RoleGold(), "1845");
}

TEST(Apron, TheFirstSaleOfAFreshSaveCountsOnceInTheLifetimeCoins)
{
    BoardGame g;
    BoardGame::Scope s(g);
    ASSERT_FALSE(Com::Orvane::Core::GameDataManager::HasKey("role_historygold")) << "a save never paid into";
    std::string gold = g.Player().RoleGold();
    ASSERT_EQ(g.Player().RoleHistoryGold(), gold) << "the lifetime total follows the coins until written";
    g.Place(1, 1);
    g.DragTo(g.SlotScreen(g.SlotOf(1)), g.BinScreen());
    g.DragTo(g.SlotScreen(g.SlotOf(1)), g.BinScreen());
    std::string earned = std::to_string(std::stoll(gold) + 50);
    EXPECT_EQ(g.Player().RoleGold(), earned);
    EXPECT_EQ(g.Player().RoleHistoryGold(), earned);
}

TEST(Apron, SendOutRecallAndTrackFull)
{
    BoardGame g;
    BoardGame::Scope s(g);
    g.Place(1, 4);
    std::vector<uint32_t> ids;
    for (auto& [id, slot] : g.Board().parkDic)
    {
        if (g.Car(id))
        {
            ids.push_back(id);
        }
    }
    ASSERT_EQ(ids.size(), 4u);
    for (int i = 0; i < 3; ++i)
    {
        g.TapSlot(ids[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(g.Player().HeroCount(), 3);
    EXPECT_EQ(g.Running().size(), 3u);
    EXPECT_DOUBLE_EQ(g.Player().HeroProfit(), 9.0);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(ids[0])), "1,1");
    EXPECT_TRUE(g.Slot(ids[0])->m_Paizi->ActiveSelf()) << "the sign shows while the vehicle is out";
    // The sign stands on its own slot: its corners lie inside that slot's 2.6 by 3 pad, in the
    // apron's plane, so it covers no other slot.
    {
        engine::GameObject* sign = g.Slot(ids[0])->m_Paizi.Get();
        const auto* mesh = sign->GetComponent<engine::render::MeshRenderer>();
        ASSERT_TRUE(mesh && mesh->mesh);
        const auto& b = mesh->mesh->GetBounds();
        const auto& slotT = g.Slot(ids[0])->GetTransform();
        for (glm::vec3 corner :
             {b.min, b.max, glm::vec3(b.min.x, 0, b.max.z), glm::vec3(b.max.x, 0, b.min.z)})
        {
            glm::vec3 local = slotT.InverseTransformPoint(sign->GetTransform().TransformPoint(corner));
            EXPECT_LE(std::abs(local.x), 1.3f);
            EXPECT_LE(std::abs(local.z), 1.5f);
        }
    }
    EXPECT_LT(g.Car(ids[0])->GetGameObject().GetComponentInChildren<ModelLook>()->tint.a, 1.0f)
        << "a light, see-through mark of the vehicle out racing";

    // Capacity 3 at player level 1: the fourth stays parked.
    g.TapSlot(ids[3]);
    EXPECT_EQ(g.Car(ids[3])->carState, 0u);
    EXPECT_EQ(g.Model().alerts.back(), "The track is full");
    EXPECT_EQ(g.Player().HeroCount(), 3);

    // A drop onto a vehicle that is out sends the dragged one home.
    g.Drag(ids[3], ids[0]);
    EXPECT_EQ(g.Level(ids[3]), 1);
    EXPECT_EQ(g.Car(ids[0])->carState, 1u);

    // Recall: the twin flies back, the share of income and the count go down, the entry says parked.
    g.TapSlot(ids[0]);
    g.Advance(0.5);
    EXPECT_EQ(g.Car(ids[0])->carState, 0u);
    EXPECT_EQ(g.Player().HeroCount(), 2);
    EXPECT_DOUBLE_EQ(g.Player().HeroProfit(), 6.0);
    EXPECT_EQ(g.Running().size(), 2u);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(ids[0])), "1,0");
    EXPECT_FALSE(g.Slot(ids[0])->m_Paizi->ActiveSelf());
}

// A tap is a touch that starts and ends on the same vehicle. A vehicle tapped once before must not
// take the release of a later touch that began elsewhere as a tap of its own: a merge onto it would
// send the vanishing target to the track and leave a twin running with no vehicle in the apron.
TEST(Apron, ATouchThatWandersOffIsNoTapAndAJitterIs)
{
    BoardGame g;
    BoardGame::Scope s(g);
    g.Place(1, 1);
    uint32_t id = g.SlotOf(1);
    glm::vec2 p = g.SlotScreen(id);
    auto touch = [&](std::initializer_list<glm::vec2> moves) {
        g.In().Press(p.x, p.y);
        g.Advance(0.05);
        for (glm::vec2 m : moves)
        {
            g.In().Move(m.x, m.y);
            g.Advance(0.05);
        }
        g.In().Release();
        g.Advance(0.2);
    };
    // 250 pixels away and back onto the vehicle: it was dragged, not tapped.
    touch({p + glm::vec2(250.0f, 0.0f), p});
    EXPECT_EQ(g.Car(id)->carState, 0u);
    EXPECT_EQ(g.Player().HeroCount(), 0);
    EXPECT_EQ(g.Car(id)->GetTransform().LocalPosition(), glm::vec3(0.0f));
    // A few pixels of shake stay under the drag threshold: a tap, and the vehicle goes out.
    touch({p + glm::vec2(4.0f, 3.0f)});
    EXPECT_EQ(g.Car(id)->carState, 1u);
    EXPECT_EQ(g.Player().HeroCount(), 1);
}

TEST(Apron, OnlyATouchThatBeganOnAVehicleTapsIt)
{
    // Which of the three bodies under the finger at the release is picked depends on their models'
    // sizes and their order: several levels, both ways.
    for (int level = 1; level <= 8; ++level)
        for (bool newerOntoOlder : {false, true})
        {
            SCOPED_TRACE(std::to_string(level) +
                         (newerOntoOlder ? " newer onto older" : " older onto newer"));
            BoardGame g;
            BoardGame::Scope s(g);
            g.Place(level, 1);
            uint32_t first = g.SlotOf(level);
            g.Place(level, 1);
            uint32_t second = g.SlotOf(level, first);
            ASSERT_TRUE(first && second);
            uint32_t a = newerOntoOlder ? second : first, b = newerOntoOlder ? first : second;
            for (uint32_t id : {a, b})
            {
                g.TapSlot(id);
                g.TapSlot(id);
                g.Advance(0.5);
                ASSERT_EQ(g.Car(id)->carState, 0u) << "out and called back";
            }
            ASSERT_TRUE(g.Running().empty());

            // The merge: one level 2 parked, nothing running, the entry says parked.
            g.Drag(a, b);
            g.Advance(0.5);
            EXPECT_EQ(g.Level(b), level + 1);
            EXPECT_EQ(g.Car(b)->carState, 0u);
            EXPECT_TRUE(g.Running().empty());
            EXPECT_EQ(g.Player().HeroCount(), 0);
            EXPECT_DOUBLE_EQ(g.Player().HeroProfit(), 0.0);
            EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(b)), std::to_string(level + 1) + ",0");

            // From the ground onto a vehicle tapped before: no tap either.
            g.TapSlot(b);
            g.TapSlot(b);
            g.Advance(0.5);
            ASSERT_EQ(g.Car(b)->carState, 0u);
            g.DragTo(g.SlotScreen(b) + glm::vec2(0.0f, 150.0f), g.SlotScreen(b));
            EXPECT_EQ(g.Car(b)->carState, 0u);
            EXPECT_EQ(g.Player().HeroCount(), 0);
        }
}

TEST(Apron, TopLevelsDoNotMergeAndHalosWaitForTheGuide)
{
    BoardGame g("", false);
    BoardGame::Scope s(g);
    int top =
        static_cast<int>(DBConfigManager::Instance().cfgHeroAttributemainMgr().ItemTable().rbegin()->first);
    g.Place(top, 2);
    uint32_t a = g.SlotOf(top), b = g.SlotOf(top, a);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a, 1u) << "during the first guide purchases take the lowest slot";
    EXPECT_EQ(b, 2u);
    // During the first guide a drag lights no halo.
    g.In().Press(g.SlotScreen(a).x, g.SlotScreen(a).y);
    g.Advance(0.05);
    g.In().Move(g.SlotScreen(a).x + 40, g.SlotScreen(a).y);
    g.Advance(0.05);
    g.In().Move(g.SlotScreen(a).x + 60, g.SlotScreen(a).y);
    g.Advance(0.05);
    EXPECT_FALSE(g.Slot(b)->m_haloEffect->ActiveSelf());
    g.In().Release();
    g.Advance(0.1);

    g.Player().SetIsFirstGuideOver(1);
    glm::vec2 p = g.SlotScreen(a);
    g.In().Press(p.x, p.y);
    g.Advance(0.05);
    g.In().Move(p.x + 40, p.y);
    g.Advance(0.05);
    g.In().Move(p.x + 60, p.y);
    g.Advance(0.05);
    EXPECT_TRUE(g.Slot(b)->m_haloEffect->ActiveSelf()) << "a same-model vehicle lights up";
    g.In().Move(g.SlotScreen(b).x, g.SlotScreen(b).y);
    g.Advance(0.05);
    g.In().Release();
    g.Advance(0.2);
    EXPECT_FALSE(g.Slot(b)->m_haloEffect->ActiveSelf());
    EXPECT_EQ(g.Level(a), top) << "no next level: nothing merges";
    EXPECT_EQ(g.Level(b), top);
}

TEST(Apron, PlayerLevelUpAddsAndMovesSlots)
{
    BoardGame g;
    BoardGame::Scope s(g);
    g.Player().SetRoleLevel(4);
    EXPECT_EQ(g.Board().parkDic.size(), 7u);
    EXPECT_EQ(g.Board().freePark.size(), 7u);
    g.Player().SetRoleLevel(60);
    EXPECT_EQ(g.Board().parkDic.size(), 16u) << "beyond the last row the last row holds";
    // The level-up window and its interstitial cover the board until they are closed.
    g.Advance(0.6);
    Com::Orvane::Core::UiConsole::Click("Mask/AdOverlay/Interstitial/SkipButton");
    g.Advance(0.1);
    Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(Com::Orvane::Core::ViewEvent(
        Com::Orvane::Core::ViewEvent::CLOSE,
        Com::Orvane::Core::ViewType{"Com.Orvane.Scripts.Module.LevelUp.LevelUpView"}));

    // The largest apron stays on the screen, and its last slot takes drags and taps like the first.
    for (auto& [id, slot] : g.Board().parkDic)
    {
        glm::vec2 p = g.SlotScreen(id);
        EXPECT_TRUE(p.x > 0 && p.x < g.World().ScreenWidth() && p.y > 0 && p.y < g.World().ScreenHeight())
            << "slot " << id << " at " << p.x << "," << p.y;
    }
    uint32_t last = g.Board().parkDic.rbegin()->first;
    g.Place(1, 1);
    uint32_t from = g.SlotOf(1);
    if (from != last)
    {
        g.Drag(from, last);
    }
    ASSERT_EQ(g.Level(last), 1);
    g.TapSlot(last);
    EXPECT_EQ(g.Car(last)->carState, 1u);
    EXPECT_EQ(g.Player().GetRoleHeroinfo(static_cast<int>(last)), "1,1");
}

} // namespace
