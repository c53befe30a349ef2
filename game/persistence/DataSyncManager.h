#pragma once
// The once-a-second driver of the server exchanges: it runs the day check at start (a new day
// draws a new ranking place), then ticks every second once the game clock is the server's. The
// models that own the day and the ranking give it that work; it knows none of them.
#include <cstdint>
#include <functional>

namespace Com::Orvane::Core {

class DataSyncManager
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.DataSyncManager";
    static DataSyncManager& Instance();

    void Init();
    // The start's day check (true on a new day) and what a new day found by it changes.
    std::function<bool()> isAnotherDay;
    std::function<void()> onAnotherDay;
    // The player's sync chain (main data, then career) and the mail module's check, run every 5
    // seconds once the clock is the server's: given by their owners at start, since the driver sits
    // below them.
    std::function<void()> syncPlayer;
    std::function<void()> mailCheck;
    // One tick of the loop (the timer calls it once a second).
    void Tick();

    int CurrSec() const { return currSec; }

  private:
    // The exchanges themselves travel over the game server's HTTP endpoints.
    void ServerTimeStep();
    void PlayerSync();
    void MailCheck();

    int currSec = 0;
    bool onceExecuteMark = false;
    bool m_started = false;
    int m_playerSyncs = 0;
    int m_serverTimeSteps = 0;
    int m_mailChecks = 0;
    // The clock's retries while it has not answered: the next second to ask, the wait before it.
    static constexpr int kFirstClockRetry = 5;
    int m_nextClockTry = 0;
    int m_clockRetryWait = 0;
    bool m_clockAsked = false;
};

} // namespace Com::Orvane::Core
