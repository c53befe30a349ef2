/*
 * Builds a world on a save, steps it, and replaces it with a new one when the run restarts. Boot
 * is the one place a world is made; AdvanceBy wraps each step and afterwards carries out any
 * relaunch the game asked for. Quit and the destructor share one backup through m_backedUp.
 * m_store points into the store the world owns, so it is stale from the moment m_world is reset
 * until Boot sets it again.
 */
#include "app/console/GameRun.h"
#include "app/console/StartupTables.h"
#include "game/persistence/RequestDomain.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SqliteStore.h"
#include "game/boot/SystemBootStrap.h"
#include "game/core/LanguageManager.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/offline/OfflineClock.h"
#include "game/modules/reward/OwedReward.h"
#include "game/persistence/SaveBackupClock.h"
#include "game/platform/DesktopHostActivity.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayStatsClock.h"
#include "game/player/SavedValueCheck.h"
#include "game/ui/SaveNoticeBanner.h"

#include <cstdlib>
#include <filesystem>

namespace lapmerge {

std::string DefaultSavePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A variable that is set but empty counts as unset, here and for HOME below; with neither, the
    // path is relative to the working directory.
    if (xdg && *xdg)
    {
        base = xdg;
    }
    else
    {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "lapmerge" / "save.db").string();
}

// The options are kept because each Boot reads them again; only clockLocalTicks is used up here,
// for the first start.
GameRun::GameRun(RunOptions options) : m_options(std::move(options))
{
    m_savePath = m_options.savePath;
    if (m_savePath.empty())
    {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer. m_tempDir is set
        // only on this path, which keeps the destructor from deleting the directory of a save the
        // caller named.
        std::string pattern = (std::filesystem::temp_directory_path() / "lapmerge-XXXXXX").string();
        if (char* dir = mkdtemp(pattern.data()))
        {
            m_tempDir = dir;
            m_savePath = (std::filesystem::path(dir) / "save.db").string();
        }
        else
        {
            m_savePath = ":memory:";
        }
    }
    std::optional<int64_t> utc;
    if (m_options.clockLocalTicks)
    {
        // UTC is local time less the offset: with an offset of 7200, 14:00 local starts the clock
        // at 12:00 UTC.
        int offset = m_options.utcOffsetSeconds.value_or(engine::Clock::SystemLocalOffsetSeconds());
        utc = *m_options.clockLocalTicks - static_cast<int64_t>(offset) * engine::Clock::TicksPerSecond;
    }
    Boot(utc);
}

GameRun::~GameRun()
{
    // The backup needs the world's store, so it comes before the reset; the directory goes last,
    // once the world has let go of the save in it. The error code keeps remove_all from throwing
    // out of a destructor.
    BackUpAtQuit();
    m_world.reset();
    if (!m_tempDir.empty())
    {
        std::error_code ec;
        std::filesystem::remove_all(m_tempDir, ec);
    }
}

void GameRun::Boot(std::optional<int64_t> clockUtcTicks)
{
    m_world = std::make_unique<engine::World>();
    // A new world owes a backup of its own.
    m_backedUp = false;
    engine::World::Scope scope(*m_world);
    auto& w = *m_world;
    if (m_options.utcOffsetSeconds)
    {
        w.GetClock().SetLocalOffset(*m_options.utcOffsetSeconds);
    }
    if (m_options.headless)
    {
        // Headless: the device clock is fixed and moves with play time (or by the console).
        w.GetClock().SetUtc(clockUtcTicks.value_or(w.GetClock().UtcTicks()));
        w.GetClock().SetFollowsGameTime(true);
    }
    else if (clockUtcTicks)
    {
        // In a window the clock is shifted, not fixed: a start one hour ahead advances it by 3600
        // seconds.
        w.GetClock().Advance(static_cast<double>(*clockUtcTicks - w.GetClock().UtcTicks()) /
                             engine::Clock::TicksPerSecond);
    }
    // Runs again at each restart, so with a seed the new world draws from the start of the same
    // sequence.
    if (m_options.seed)
    {
        w.GetRandom().Seed(*m_options.seed);
    }
    if (!m_options.resourcesDir.empty())
    {
        w.GetResources().SetRoot(m_options.resourcesDir);
    }
    if (!m_options.tablesDir.empty())
    {
        // Checked before the run (CheckTablesAtStart): what is left to do is read them in.
        OverlayTables(w, m_options.tablesDir);
    }
    auto store = engine::SqliteStore::Open(m_savePath);
    // Taken before the move below, which leaves the local pointer empty.
    m_store = store.get();
    w.SetStore(std::move(store));
    // What the save says is brought into the game's domain before any model reads it.
    Com::Orvane::Scripts::Module::Player::SavedValueCheck::Run();
    w.SetPersistentDataPath(std::filesystem::path(m_savePath).parent_path().string());
    Com::Orvane::Core::RequestDomain::Configure(m_options.server);
    Com::Orvane::Core::LanguageManager::Instance().SetLocale(m_options.locale);

    // The desktop has no ad activity: the game shows its own stand-ins.
    Com::Orvane::Core::IHostActivity::Install(
        std::make_shared<Com::Orvane::Core::DesktopHostActivity>(m_options.rewardedAds));

    // The first scene: the start-up component and the ad manager on an object that outlives scene loads.
    auto* boot = engine::GameObject::Create("SystemBootStrap");
    boot->SetDontDestroyOnLoad();
    boot->AddComponent<Com::Orvane::Core::SystemBootStrap>();
    boot->AddComponent<Com::Orvane::Core::MobileAdManager>();
    boot->AddComponent<Com::Orvane::Core::SaveNoticeBanner>();
    boot->AddComponent<Com::Orvane::Core::SaveBackupClock>();
    boot->AddComponent<Com::Orvane::Scripts::Module::Player::PlayStatsClock>();
    boot->AddComponent<Com::Orvane::Scripts::Module::Offline::OfflineClock>();
    boot->AddComponent<Com::Orvane::Scripts::Module::Reward::OwedReward>();
}

// Every run that ends leaves a backup of what it played, once.
void GameRun::BackUpAtQuit()
{
    if (m_backedUp || !m_world)
    {
        return;
    }
    m_backedUp = true;
    engine::World::Scope scope(*m_world);
    // The world's store, not m_store: a test may have given the world another one.
    if (auto* save = dynamic_cast<engine::SqliteStore*>(&m_world->Store()))
    {
        // Pending writes go in first, so that the backup has them.
        save->Flush();
        save->BackupNow();
    }
}

std::string GameRun::SaveError() const
{
    return m_store ? m_store->OpenError() : std::string();
}

void GameRun::Advance(double seconds)
{
    AdvanceBy([&] { m_world->Advance(seconds); });
}

void GameRun::AdvanceFrames(int frames)
{
    AdvanceBy([&] { m_world->AdvanceFrames(frames); });
}

// The inner block ends the scope before the relaunch check, which may destroy the world the scope
// refers to. Guides are hidden once per step, after it, so one that starts during a long step
// stays until that step ends.
void GameRun::AdvanceBy(const std::function<void()>& step)
{
    {
        engine::World::Scope scope(*m_world);
        step();
        if (m_options.skipFirstGuide)
        {
            Com::Orvane::Scripts::Module::Guide::GuideCommand::HideGuides();
        }
    }
    RelaunchIfRequested();
}

void GameRun::Pause()
{
    engine::World::Scope scope(*m_world);
    m_world->SetPaused(true);
}

void GameRun::Resume()
{
    engine::World::Scope scope(*m_world);
    m_world->SetPaused(false);
}

void GameRun::Away(double seconds)
{
    engine::World::Scope scope(*m_world);
    // A game already paused must not be woken by the SetPaused(false) at the end.
    if (m_world->IsPaused() || m_world->HasQuit())
    {
        return;
    }
    if (auto* go = engine::GameObject::Find("SystemBootStrap"))
    {
        if (auto* boot = go->GetComponent<Com::Orvane::Core::SystemBootStrap>())
        {
            // Nothing here went to the background at start: this trip is a real one.
            boot->EndFirstLogin();
        }
    }
    auto& clock = m_world->GetClock();
    // The two shifts cancel out: for 3600 seconds at 12:00, the game pauses at 11:00 and resumes
    // at 12:00.
    clock.Advance(-seconds);
    m_world->SetPaused(true);
    clock.Advance(seconds);
    m_world->SetPaused(false);
}

void GameRun::Quit()
{
    engine::World::Scope scope(*m_world);
    // The world quits first, so the backup includes anything written while quitting.
    m_world->Quit();
    BackUpAtQuit();
}

bool GameRun::HasQuit() const
{
    return m_world->HasQuit();
}

std::string GameRun::Screenshot(const std::string& path)
{
    if (!m_screenshot)
    {
        return "screenshot needs the window: this run is headless (start lapmerge without --headless)";
    }
    return m_screenshot(path);
}

void GameRun::Restart()
{
    Quit();
    Reboot();
}

void GameRun::Reboot()
{
    // Read before the reset, as the clock goes with the world. Only a fixed clock passes its time
    // on; otherwise Boot gets no start time.
    int64_t utc = m_world->GetClock().UtcTicks();
    bool fixed = m_world->GetClock().IsFixed();
    // Boot would build the new world before its assignment dropped the old one, so without this
    // reset two worlds would exist at once.
    m_world.reset();
    Boot(fixed ? std::optional<int64_t>(utc) : std::nullopt);
}

bool GameRun::RelaunchIfRequested()
{
    if (!m_world || !m_world->IsRelaunchRequested())
    {
        return false;
    }
    // The job is held here because it must outlast the world's quit.
    engine::World::RelaunchJob job = m_world->TakeRelaunch();
    // The job backs the save up itself, right before it changes it.
    m_backedUp = true;
    // Quitting comes before the job, so that nothing written on the way out lands on top of the
    // changed save.
    Quit();
    std::string notice;
    {
        engine::World::Scope scope(*m_world);
        notice = job(m_world->Store());
    }
    Reboot();
    // By now m_store is the new world's store; a notice set before Reboot would have gone to the
    // old one.
    if (!notice.empty() && m_store)
    {
        m_store->SetOpeningNotice(notice);
    }
    return true;
}

} // namespace lapmerge
