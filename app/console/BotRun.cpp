// The bot: an attentive player who only taps and drags what a player sees, and presses the buy
// button. It opens boxes, merges pairs, keeps the track full with its best vehicles, buys the
// quick-buy level when it completes a pair or leaves a slot for the next box, and sells its lowest
// parked vehicle when a full apron of singles blocks the boxes. Windows come first: it skips an
// interstitial, collects a reward page, closes the unlock celebration and the level-up window, and
// claims finished tasks.
// Every game minute it writes one row of its report.
#include "app/console/BotPlayer.h"
#include "app/console/BotShopper.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgTask.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/mainpage/MainPageConsole.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/task/TaskModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewConsole.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace lapmerge {
namespace {

using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopInfoModel;

struct Parked
{
    uint32_t slot;
    int level;
};

using Com::Orvane::Core::UiConsole;
using Com::Orvane::Core::ViewConsole;

// Taps a view's field when the view shows it; true when tapped.
bool TapView(const std::string& address)
{
    std::string error;
    engine::GameObject* node = ViewConsole::Resolve(address, error);
    return node && node->ActiveInHierarchy() && ViewConsole::Click(address, error);
}

// Deals with what covers the board; true when it did something. Finished tasks are looked at
// again only after `nextTaskLook` (game time), so a claim that cannot be tapped does not keep the
// window opening.
bool HandleWindows(double now, double& nextTaskLook)
{
    if (auto* skip = UiConsole::Find("Mask/AdOverlay/Interstitial/SkipButton");
        skip && skip->ActiveInHierarchy())
    {
        return UiConsole::Click("Mask/AdOverlay/Interstitial/SkipButton");
    }
    if (ViewConsole::FindOpenView("RewardPageView"))
    {
        return TapView("RewardPageView/rewardButton");
    }
    if (ViewConsole::FindOpenView("UnlockHeroView"))
    {
        // The close button comes after the celebration has played: until then it is waited for.
        TapView("UnlockHeroView/closeButton");
        return true;
    }
    if (ViewConsole::FindOpenView("LevelUpView"))
    {
        return TapView("LevelUpView/closeButton");
    }
    if (ViewConsole::FindOpenView("TaskView"))
    {
        auto& tasks = Com::Orvane::Scripts::Module::Task::TaskModel::Instance();
        auto list = tasks.TaskData();
        for (int row = 0; row < list->Count(); ++row)
        {
            const auto* entry =
                static_cast<const Com::Orvane::Scripts::Module::Task::TaskEntry*>(list->Get(row).get());
            if (entry->task && tasks.IsComplete(*entry->task) &&
                TapView("TaskView/taskScrollView/" + std::to_string(row) + "/infoItem/getButton"))
            {
                return true;
            }
        }
        nextTaskLook = now + 60.0;
        return TapView("TaskView/exitButton");
    }
    if (now < nextTaskLook)
    {
        return false;
    }
    std::string path;
    std::string error;
    if (Com::Orvane::Scripts::Module::Task::TaskModel::Instance().HasClaimableTask() &&
        Com::Orvane::Scripts::Module::MainPage::MainPageConsole::ButtonPath("TaskButton", path, error))
    {
        return UiConsole::Click(path);
    }
    return false;
}

class Bot
{
  public:
    // One decision; true when it did something (and should give the gesture time to play).
    bool Act()
    {
        double now = engine::World::Current().GetTime().time;
        if (HandleWindows(now, m_nextTaskLook) || m_shop.HandleWindows(now))
        {
            return true;
        }
        auto& model = MainPageModel::Instance();
        auto& player = PlayerInfoModel::Instance();
        std::vector<Parked> parked;
        std::vector<Parked> out;
        bool arriving = false;
        for (auto& [id, slot] : BoardModel::Instance().parkDic)
        {
            if (!slot)
            {
                continue;
            }
            if (auto p = BotPlayer::BoxPoint(id))
            {
                BotPlayer::Tap(*p);
                return true;
            }
            auto* car = slot->Vehicle();
            // A twin flying home changes the board in a moment: look again once it has landed,
            // or the bot sends its pair partner out in the meantime.
            if (car && car->IsRecalling())
            {
                return false;
            }
            // A vehicle out on the track keeps its slot while its parked body is hidden; a parked
            // one is hidden only while it arrives (doors or a box).
            if (!car || !car->heroData)
            {
                continue;
            }
            if (car->carState == 0 && (!car->GetGameObject().ActiveInHierarchy() || BotPlayer::BoxIn(id)))
            {
                arriving = true;
                continue;
            }
            (car->carState == 0 ? parked : out).push_back({id, car->heroData->id});
        }
        int top = static_cast<int>(DBConfigManager::Instance().cfgHeroAttributemainMgr().ItemTable().size());
        std::map<int, std::vector<uint32_t>> byLevel;
        for (const auto& p : parked)
        {
            byLevel[p.level].push_back(p.slot);
        }
        for (auto it = byLevel.rbegin(); it != byLevel.rend(); ++it)
        {
            if (it->second.size() >= 2 && it->first < top)
            {
                return DragSlots(it->second[0], it->second[1]);
            }
        }
        // A parked vehicle whose twin is on the track: call the twin back so the two can merge.
        for (auto it = byLevel.rbegin(); it != byLevel.rend(); ++it)
        {
            for (const auto& o : out)
            {
                if (o.level == it->first && it->first < top)
                {
                    return TapSlot(o.slot);
                }
            }
        }
        // Two of a level both on the track: call one back; the twin rule then brings the other.
        std::map<int, int> runningByLevel;
        for (const auto& o : out)
        {
            if (++runningByLevel[o.level] == 2 && o.level < top)
            {
                return TapSlot(o.slot);
            }
        }
        int capacity = model.OnLevelInfoRun(player.RoleLevel());
        const Parked* best = nullptr;
        for (const auto& p : parked)
        {
            if (!best || p.level > best->level)
            {
                best = &p;
            }
        }
        if (best && player.HeroCount() < capacity)
        {
            return TapSlot(best->slot);
        }
        const Parked* worstOut = nullptr;
        for (const auto& p : out)
        {
            if (!worstOut || p.level < worstOut->level)
            {
                worstOut = &p;
            }
        }
        if (best && worstOut && best->level > worstOut->level)
        {
            return TapSlot(worstOut->slot);
        }
        // Buy when the vehicle completes a pair, or when a slot stays free for the next box: a
        // purchase that only fills the last slot blocks the boxes and the merges above it.
        if (m_shop.MaybeUpgrade(now))
        {
            return true;
        }
        int level = ShopInfoModel::QuickBuyLevel();
        size_t freeSlots = BoardModel::Instance().freePark.size();
        // The shop sells up to the coin limit, where the quick-buy button sells one level: when
        // another level is the better buy, the bot buys it there.
        int better = BotShopper::BetterBuy(byLevel);
        if (better != 0 && better != level && freeSlots > 0 &&
            (byLevel.count(better) != 0 || freeSlots >= 2) && m_shop.BuyInShop(better, now))
        {
            return true;
        }
        bool affordable = player.RoleGoldAmount() >= AlphasInt(BotPlayer::Price(level));
        size_t free = BoardModel::Instance().freePark.size();
        bool completesPair = byLevel.count(level) != 0;
        if (affordable && free > 0 && (completesPair || free >= 2))
        {
            return BotPlayer::Buy(level).empty();
        }
        const Parked* lowest = nullptr;
        for (const auto& p : parked)
        {
            if (!lowest || p.level < lowest->level)
            {
                lowest = &p;
            }
        }
        // One slot left, nothing to pair and a single that can never race (below every vehicle on
        // a full track): it goes too, or the apron waits for ever with one slot the boxes fill.
        bool useless = free == 1 && lowest && worstOut && player.HeroCount() >= capacity &&
                       lowest->level < worstOut->level;
        if ((free == 0 || useless) && lowest && !arriving)
        {
            // A full apron of singles takes no box and no purchase: the lowest parked vehicle goes
            // (not before the vehicle arriving in a box is seen: it may complete a pair).
            auto from = BotPlayer::SlotPoint(lowest->slot);
            auto bin = BotPlayer::BinPoint();
            if (from && bin)
            {
                BotPlayer::Drag(*from, *bin);
                return true;
            }
        }
        return false;
    }

  private:
    double m_nextTaskLook = 0.0;
    BotShopper m_shop;
    bool TapSlot(uint32_t id)
    {
        auto p = BotPlayer::SlotPoint(id);
        if (!p)
        {
            return false;
        }
        BotPlayer::Tap(*p);
        return true;
    }
    bool DragSlots(uint32_t a, uint32_t b)
    {
        auto pa = BotPlayer::SlotPoint(a);
        auto pb = BotPlayer::SlotPoint(b);
        if (!pa || !pb)
        {
            return false;
        }
        BotPlayer::Drag(*pa, *pb);
        return true;
    }
};

void Row(std::ostream& out, double seconds)
{
    auto& player = PlayerInfoModel::Instance();
    int parked = 0;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (slot)
        {
            auto* car = slot->Vehicle();
            parked += car && car->carState == 0 ? 1 : 0;
        }
    }
    out << static_cast<int>(std::lround(seconds / 60.0)) << ',' << player.RoleGold() << ','
        << std::llround(TrackIncome::Instance().gainReward * player.HeroProfit()) << ','
        << player.RoleUnlockHero() << ',' << player.RoleLevel() << ',' << parked << ',' << player.HeroCount()
        << '\n';
    // Each row as it is made: a killed run keeps its report up to the last minute.
    out.flush();
}

} // namespace

struct BotMind::Impl
{
    Bot bot;
};

BotMind::BotMind() : m_impl(std::make_unique<Impl>()) {}
BotMind::~BotMind() = default;

bool BotMind::Act()
{
    return m_impl->bot.Act();
}

int RunBot(GameRun& run, double hours, const std::string& reportPath)
{
    std::ofstream file;
    if (!reportPath.empty())
    {
        file.open(reportPath);
        if (!file)
        {
            std::fprintf(stderr, "lapmerge: cannot write the report %s\n", reportPath.c_str());
            return 2;
        }
    }
    std::ostream& out = reportPath.empty() ? std::cout : file;
    engine::World::Scope scope(run.World());
    // A new player gets past the first guide at once: the guide's own steps come with its issue.
    auto& player = PlayerInfoModel::Instance();
    if (player.IsFirstGuideOver() == 0)
    {
        player.SetIsFirstGuideOver(1);
    }
    out << "minute,gold,income_per_sec,highest_level,player_level,parked,running" << std::endl;
    Bot bot;
    auto wallStart = std::chrono::steady_clock::now();
    double start = run.World().GetTime().time;
    double end = start + hours * 3600.0;
    double nextRow = start;
    while (run.World().GetTime().time < end && !run.HasQuit())
    {
        double now = run.World().GetTime().time;
        if (now >= nextRow)
        {
            Row(out, now - start);
            nextRow += 60.0;
        }
        // A gesture needs its frames (a drag 0.2 s); idle looks come twice a second.
        run.AdvanceFrames(bot.Act() ? kGestureFrames : kLookFrames);
    }
    Row(out, run.World().GetTime().time - start);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fprintf(stderr, "lapmerge: bot played %.2f h in %.1f s\n", hours, wall);
    return 0;
}

} // namespace lapmerge
