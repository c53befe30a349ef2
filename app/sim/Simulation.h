#pragma once
// The economy simulator: the game itself, headless, played by a chosen kind of player over days of
// game time, one row per game minute. Idle stretches (nobody touching the game between two looks)
// are fast-forwarded in long frames where the timers, the routines and the finish trigger allow
// it, giving the laps, payments and drops of frame-by-frame play.
#include "app/console/GameRun.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lapmerge {

enum class SimStrategy
{
    Idle,      // comes back every few hours for a short session; the game is closed in between
    Attentive, // keeps playing: looks twice a second, merges, buys, keeps the track full
    Screens,   // attentive, and uses every screen: wheel, speed-up, shop, offline double
};

// "idle", "attentive", "screens"; nullopt for anything else.
std::optional<SimStrategy> ParseStrategy(const std::string& name);
const char* StrategyName(SimStrategy s);
const std::vector<SimStrategy>& AllStrategies();

struct SimOptions
{
    SimStrategy strategy = SimStrategy::Attentive;
    double hours = 24.0;
    uint64_t seed = 1;
    std::string tablesDir;   // a designer's tables in place of the shipped ones
    bool fastForward = true; // false: every frame played, as the game runs (the reference)
    // The idle player's rhythm.
    double idleAwayHours = 3.0;
    double idleSessionMinutes = 10.0;
};

// One game minute of the player's time (away time included).
struct SimRow
{
    int minute = 0;
    std::string gold;     // exact, as the save holds it
    double income = 0.0;  // coins a second of the running vehicles
    int highestLevel = 0; // highest vehicle level reached
    int playerLevel = 0;
    int64_t diamonds = 0;
    int64_t laps = 0; // laps paid since the start
    int parked = 0;
    int running = 0;
    bool online = true; // the game is open (false while the idle player is away)
};

// The CSV columns, in order, and one row in that form.
const char* SimCsvHeader();
std::string SimCsvRow(const std::string& strategy, const SimRow& row);

class Simulation
{
  public:
    explicit Simulation(SimOptions options);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays the whole time, handing over each minute's row as it is made.
    void Run(const std::function<void(const SimRow&)>& onRow);
    // Frames stepped so far (a long frame counts once) and game seconds played.
    int64_t StepsTaken() const { return m_steps; }

  private:
    void Advance(int frames);
    void StepWholeFrames(int frames, float frame);
    bool Look();
    bool LookAtScreens();
    bool Click(const std::string& address);
    void GoAway(double played, double seconds, const std::function<void(const SimRow&)>& onRow);
    SimRow Row() const;

    SimOptions m_options;
    std::unique_ptr<GameRun> m_run;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    double m_away = 0.0; // seconds of the player's time spent away from the game
    int m_nextMinute = 0;
    int64_t m_steps = 0;
    double m_nextScreens = 0.0;
};

} // namespace lapmerge
