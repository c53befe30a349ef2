#include "app/sim/Simulation.h"

#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Timers.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Splines.h"
#include "engine/storage/SqliteStore.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/board/TrackFastForward.h"
#include "game/board/TrackIncome.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/uav/UAVCommand.h"
#include "game/numbers/AlphasInt.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewConsole.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace lapmerge {

using Com::Orvane::Core::ViewConsole;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The longest frame a fast-forward takes (half a second): a timer started inside a long frame
// runs at its end at the latest.
constexpr int kMaxFrames = 30;
// The wheel's turn before its prize page.
constexpr int kSpinFrames = 240;
// The player who uses every screen looks at them once a game minute.
constexpr double kScreensEvery = 60.0;

struct StrategyName
{
    SimStrategy strategy;
    const char* name;
};
constexpr StrategyName kStrategies[] = {
    {SimStrategy::Idle, "idle"}, {SimStrategy::Attentive, "attentive"}, {SimStrategy::Screens, "screens"}};

// The first of the next `frames` frames of `step` seconds from `now` at whose end `due` has come,
// as the timers and routines test it (all of them when it does not come).
int FramesUntil(double now, double due, int frames, double step)
{
    if (!(due < std::numeric_limits<double>::infinity()))
    {
        return frames;
    }
    double k = std::ceil((due - now) / step);
    int n = static_cast<int>(std::clamp(k, 1.0, static_cast<double>(frames)));
    while (n > 1 && now + (n - 1) * step >= due - 1e-9)
    {
        --n;
    }
    while (n < frames && now + n * step < due - 1e-9)
    {
        ++n;
    }
    return n;
}

} // namespace

std::optional<SimStrategy> ParseStrategy(const std::string& name)
{
    for (const auto& s : kStrategies)
    {
        if (name == s.name)
        {
            return s.strategy;
        }
    }
    return std::nullopt;
}

const char* StrategyName(SimStrategy strategy)
{
    for (const auto& s : kStrategies)
    {
        if (s.strategy == strategy)
        {
            return s.name;
        }
    }
    return "?";
}

const std::vector<SimStrategy>& AllStrategies()
{
    static const std::vector<SimStrategy> all{SimStrategy::Idle, SimStrategy::Attentive,
                                              SimStrategy::Screens};
    return all;
}

const char* SimCsvHeader()
{
    return "strategy,minute,gold,income_per_sec,highest_level,player_level,diamonds,laps,parked,running,"
           "online";
}

std::string SimCsvRow(const std::string& strategy, const SimRow& r)
{
    std::ostringstream out;
    out << strategy << ',' << r.minute << ',' << r.gold << ',' << std::llround(r.income) << ','
        << r.highestLevel << ',' << r.playerLevel << ',' << r.diamonds << ',' << r.laps << ',' << r.parked
        << ',' << r.running << ',' << (r.online ? 1 : 0);
    return out.str();
}

struct Simulation::Impl
{
    BotMind bot;
    TrackFastForward track;
};

Simulation::Simulation(SimOptions options) : m_options(std::move(options)), m_impl(std::make_unique<Impl>())
{
    RunOptions run;
    run.seed = m_options.seed;
    run.headless = true;
    run.skipFirstGuide = true;
    run.tablesDir = m_options.tablesDir;
    // A fixed start, so two runs of the same seed are the same game; videos answer at once that
    // none is available (the stand-in's video card would hold the screens for seconds).
    run.clockLocalTicks = *engine::Clock::Parse("2026-01-05 08:00:00");
    run.utcOffsetSeconds = 0;
    run.rewardedAds = false;
    // The save is thrown away at the end: kept in memory, it commits nothing and backs nothing up.
    run.savePath = ":memory:";
    m_run = std::make_unique<GameRun>(std::move(run));
    m_run->Save().KeepInMemoryOnly();
    engine::World::Scope scope(m_run->World());
    // Nobody watches: what only shows on screen is left undone.
    m_run->World().SetDrawsNothing(true);
    m_run->World().GetScene().NoteActiveChanged();
    // The first guide is played past at once, as the bot does.
    auto& player = PlayerInfoModel::Instance();
    if (player.IsFirstGuideOver() == 0)
    {
        player.SetIsFirstGuideOver(1);
    }
    // Nobody listens: with the sound effects off no clip is played, so no timer ends one (a
    // fast-forward's long frame stops at every timer).
    player.SetMusicEffectOn(false);
}

Simulation::~Simulation() = default;

void Simulation::StepWholeFrames(int frames, float frame)
{
    auto& world = m_run->World();
    while (frames > 0 && !world.IsPaused() && !world.HasQuit())
    {
        engine::World::Scope scope(world);
        double scaled = static_cast<double>(frame * world.GetTime().timeScale);
        int n = std::min(frames, kMaxFrames);
        auto& input = world.Get<engine::Input>();
        double now = world.GetTime().time;
        bool alone = world.GetScene().IsStartPending() || world.IsSceneLoadPending();
        double moveEnd = input.ScriptMoveEnd();
        auto* uav = Com::Orvane::Scripts::Module::UAV::UAVCommand::Running();
        if (!alone && moveEnd >= 0.0 && world.Get<engine::Gestures>().IsDragging() &&
            !(uav && uav->FlyingDrone()))
        {
            // A drag under way: the vehicle follows the finger and the drop is decided where it ends,
            // so the frames up to the one that reaches the end point go as one. Not before the drag
            // has started (its start is seen where the finger passed the threshold), nor while a
            // drone flies: a held finger catches one on whichever frame it passes under it. The
            // finger moves on unscaled time.
            n = FramesUntil(world.GetTime().unscaledTime, moveEnd, n, static_cast<double>(frame));
        }
        else if (alone || input.IsScriptRunning() || input.IsPointerDown())
        {
            // A component waiting for its Start, a scene to load, any other frame of a gesture:
            // each of those frames is played alone.
            n = 1;
        }
        n = FramesUntil(now, world.GetTimers().NextDue(), n, scaled);
        n = FramesUntil(now, world.GetRoutines().NextWake(now), n, scaled);
        n = FramesUntil(now, now + world.Get<engine::Tweens>().NextEnd(), n, scaled);
        n = world.Get<engine::Splines>().FramesAllowed(n, static_cast<float>(scaled));
        n = m_impl->track.FramesAllowed(n, static_cast<float>(scaled));
        world.StepFrames(n, frame);
        frames -= n;
        ++m_steps;
    }
}

void Simulation::Advance(int frames)
{
    if (!m_options.fastForward)
    {
        m_run->AdvanceFrames(frames);
        m_steps += frames;
        return;
    }
    StepWholeFrames(frames, kFrame);
    engine::World::Scope scope(m_run->World());
    Com::Orvane::Scripts::Module::Guide::GuideCommand::HideGuides();
}

bool Simulation::Click(const std::string& address)
{
    Console console(*m_run);
    bool isCommand = false;
    return console.RunLine("click " + address, isCommand).value("ok", false);
}

bool Simulation::LookAtScreens()
{
    Console console(*m_run);
    // Only what this player looks at: the whole snapshot reads models a player's look never
    // touches, and some of those reads start what the game starts later (the jump prompt's
    // cool-down begins on its first read).
    nlohmann::json state = console.State({"turntable", "speedUp", "shop"});
    bool did = false;
    // The wheel's free spins, each paid on the reward page.
    const auto& free = state["turntable"]["free"];
    if (free.is_number() && free.get<int>() > 0 && Click("main:TurntableButton"))
    {
        Advance(kGestureFrames);
        if (Click("view:TurntableView/freeButton"))
        {
            Advance(kSpinFrames);
            Click("view:RewardPageView/rewardButton");
            Advance(kGestureFrames);
        }
        Click("view:TurntableView/closeButton");
        Advance(kGestureFrames);
        did = true;
    }
    // The speed-up, when none runs.
    const auto& reserve = state["speedUp"]["reserve"];
    if (reserve.is_number() && reserve.get<double>() <= 0.0 && Click("main:SpeedButton"))
    {
        Advance(kGestureFrames);
        Click("view:SpeedUpView/m_SpeedUpButton");
        Advance(kGestureFrames);
        Click("view:SpeedUpView/m_ExitButton");
        Advance(kGestureFrames);
        did = true;
    }
    // The shop's best vehicle that coins buy, when it leaves a slot for the next box.
    if (BoardModel::Instance().freePark.size() >= 2)
    {
        const auto& cells = state["shop"]["cells"];
        AlphasInt gold = PlayerInfoModel::Instance().RoleGoldAmount();
        int best = -1;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const auto& c = cells[i];
            if (c["currency"] == "coins" && c["price"].is_string() &&
                AlphasInt(c["price"].get<std::string>()) <= gold)
            {
                best = static_cast<int>(i);
            }
        }
        if (best >= 0 && Click("main:ShopButton"))
        {
            Advance(kGestureFrames);
            Click("view:ShopView/m_GridLayout/" + std::to_string(best) + "/BuyButton");
            Advance(kGestureFrames);
            Click("view:JumpView/freeButton");
            Click("view:ShopView/m_CloseButton");
            Advance(kGestureFrames);
            did = true;
        }
    }
    return did;
}

bool Simulation::Look()
{
    double now = m_run->World().GetTime().time;
    engine::World::Scope scope(m_run->World());
    // A tap that fails (a window of a higher layer covers the button: a level-up over the gift
    // drone's window) leaves the look to the bot, which deals with the window on top first.
    bool screens = m_options.strategy == SimStrategy::Screens;
    // One walk of the layers for the views this look asks about; a tap that goes through changes
    // them, and the look then ends or asks again.
    std::vector<std::string> open = ViewConsole::OpenViewNames();
    auto isOpen = [&open](std::string_view name) {
        return std::find(open.begin(), open.end(), name) != open.end();
    };
    // The offline earnings come first: the one who uses every screen pays diamonds to multiply them.
    if (isOpen("OfflineView") &&
        ((screens && Click("view:OfflineView/m_DiamondButton")) || Click("view:OfflineView/m_CloseButton")))
    {
        return true;
    }
    // A tap that caught the gift drone opens its window: the one who uses every screen buys the
    // gift with diamonds when it can; the bot closes it for anyone else.
    if (screens && isOpen("UFOGiftView") && Click("view:UFOGiftView/m_DiamondBuyButton"))
    {
        if (!ViewConsole::FindOpenView("UFOGiftView"))
        {
            return true;
        }
        open = ViewConsole::OpenViewNames();
    }
    // A screen still open after its turn (a wheel that was turning when its close was tapped):
    // its prize page first, then its close. The shop, the exchange and the jump prompt are the
    // bot's: it buys and upgrades through them over several looks and closes them itself.
    if (!isOpen("RewardPageView"))
    {
        for (const char* close : {"TurntableView/closeButton", "SpeedUpView/m_ExitButton"})
        {
            std::string address = close;
            if (isOpen(address.substr(0, address.find('/'))) && Click("view:" + address))
            {
                return true;
            }
        }
    }
    if (m_options.strategy == SimStrategy::Screens && now >= m_nextScreens)
    {
        m_nextScreens = now + kScreensEvery;
        if (LookAtScreens())
        {
            return true;
        }
    }
    return m_impl->bot.Act();
}

SimRow Simulation::Row() const
{
    engine::World::Scope scope(m_run->World());
    auto& player = PlayerInfoModel::Instance();
    SimRow row;
    row.minute = m_nextMinute;
    row.gold = player.RoleGold();
    row.income = TrackIncome::Instance().IncomePerSecond();
    row.highestLevel = player.RoleUnlockHero();
    row.playerLevel = player.RoleLevel();
    row.diamonds = player.RoleDiamond();
    row.laps = TrackIncome::Instance().lapsPaid;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        auto* car = slot ? slot->Vehicle() : nullptr;
        row.parked += car && car->carState == 0 ? 1 : 0;
    }
    row.running = player.HeroCount();
    row.online = !m_run->World().IsPaused();
    return row;
}

void Simulation::GoAway(double played, double seconds, const std::function<void(const SimRow&)>& onRow)
{
    // The app goes to the background: no frame runs, the device clock moves on, and on the return
    // the game pays the offline earnings as it does for anyone.
    m_run->Pause();
    while (m_nextMinute * 60.0 <= played + seconds)
    {
        SimRow row = Row();
        row.income = 0.0;
        onRow(row);
        ++m_nextMinute;
    }
    engine::World::Scope scope(m_run->World());
    m_run->World().Advance(seconds);
    m_away += seconds;
    m_run->Resume();
}

void Simulation::Run(const std::function<void(const SimRow&)>& onRow)
{
    auto& world = m_run->World();
    double start = world.GetTime().time;
    double total = m_options.hours * 3600.0;
    double sessionEnd = m_options.idleSessionMinutes * 60.0;
    auto played = [&] { return world.GetTime().time - start + m_away; };
    while (played() < total && !m_run->HasQuit())
    {
        while (m_nextMinute * 60.0 <= played())
        {
            onRow(Row());
            ++m_nextMinute;
        }
        if (m_options.strategy == SimStrategy::Idle && played() >= sessionEnd)
        {
            double away = std::min(m_options.idleAwayHours * 3600.0, total - played());
            GoAway(played(), away, onRow);
            sessionEnd = played() + m_options.idleSessionMinutes * 60.0;
            continue;
        }
        bool acted = Look();
        Advance(acted ? kGestureFrames : kLookFrames);
    }
    if (m_nextMinute * 60.0 <= played() + 1e-6)
    {
        onRow(Row());
        ++m_nextMinute;
    }
}

} // namespace lapmerge
