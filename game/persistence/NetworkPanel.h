#pragma once
// The no-network warning's rule: a desktop has no reachability query of its own, so the link
// counts as down while the last exchange with the game server failed. The warning shows once the
// link has been down for more than 60 consecutive seconds and hides as soon as an exchange succeeds.
// Runs only while a game server is set.
namespace Com::Orvane::Core {

class NetworkPanel
{
  public:
    static NetworkPanel& Instance();
    // Starts the once-a-second check (does nothing without a server or when already started).
    void Start();
    void Tick();

    bool IsWarningShown() const { return m_shown; }

  private:
    bool m_started = false;
    bool m_shown = false;
    int m_NotReachable = 0;
};

} // namespace Com::Orvane::Core
