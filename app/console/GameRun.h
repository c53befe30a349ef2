#pragma once
// One run of the game on a save: the world, its store and clock, and the first scene with the
// start-up component. A restart makes a new run on the same save, as a relaunch does.
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SqliteStore;
}

namespace lapmerge {

struct RunOptions
{
    std::string savePath;                   // empty: a fresh temporary save
    std::string resourcesDir;               // empty: the built-in resources directory
    std::string tablesDir;                  // a designer's tables in place of the shipped ones
    std::optional<int64_t> clockLocalTicks; // fixed device clock start (local time)
    std::optional<int> utcOffsetSeconds;
    std::optional<uint64_t> seed;
    bool headless = true;
    bool rewardedAds = true; // false: rewarded videos answer at once that none is available
    std::string server;      // --server URL; empty: LAPMERGE_SERVER, then the settings file, else offline
    // Guides are taken off the screen as soon as they start; the first guide's board rules stay.
    bool skipFirstGuide = false;
    // The locale whose language shows until the player chooses one on the settings page: the
    // desktop game passes the system's; tests and tools stay in English unless they say otherwise.
    std::string locale = "en";
};

class GameRun
{
  public:
    explicit GameRun(RunOptions options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::World& World() { return *m_world; }
    const RunOptions& Options() const { return m_options; }
    const std::string& SavePath() const { return m_savePath; }
    // The save of this run (owned by the world).
    engine::SqliteStore& Save() { return *m_store; }
    // Why the save could not be used at all; the game must not be played on it. Empty otherwise.
    std::string SaveError() const;

    void Advance(double seconds);
    // Whole frames of 1/60 s (a player's rhythm counted in frames leaves no shorter last frame).
    void AdvanceFrames(int frames);
    void Pause();
    void Resume();
    // The game was away for seconds up to now (the machine slept): it goes to the background at the
    // device clock of then and comes back now, so the time away is paid as offline time.
    void Away(double seconds);
    void Quit();
    // Quit, then a new world on the same save; the device clock carries on from where it was.
    void Restart();
    // Carries out a relaunch the game asked for (an imported save): the run quits, the job changes the
    // save, and a new run starts on it. False when none was asked for.
    bool RelaunchIfRequested();
    bool HasQuit() const;

    // Writes what the window shows now into a PNG file; answers an error text, empty on success.
    // Only a run in a window can: the window sets the writer, a headless run has none.
    using ScreenshotWriter = std::function<std::string(const std::string& path)>;
    void SetScreenshotWriter(ScreenshotWriter writer) { m_screenshot = std::move(writer); }
    std::string Screenshot(const std::string& path);

  private:
    void AdvanceBy(const std::function<void()>& step);
    void BackUpAtQuit();
    void Boot(std::optional<int64_t> clockUtcTicks);
    void Reboot();

    RunOptions m_options;
    std::string m_savePath;
    std::string m_tempDir;
    std::unique_ptr<engine::World> m_world;
    ScreenshotWriter m_screenshot;
    engine::SqliteStore* m_store = nullptr;
    bool m_backedUp = false;
};

// The desktop save location: $XDG_DATA_HOME/lapmerge/save.db, else ~/.local/share/lapmerge/save.db.
std::string DefaultSavePath();

} // namespace lapmerge
