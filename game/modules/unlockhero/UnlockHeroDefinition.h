#pragma once
// Follows the highest vehicle level and celebrates each new one with the unlock view. The
// celebration waits while a guide holds the screen (its mask takes every touch but its target) and
// then while the window the guide led to is open, and shows the highest level reached meanwhile.
#include <functional>

namespace Com::Orvane::Scripts::Module::UnlockHero {

class UnlockHeroDefinition
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.UnlockHero.UnlockHeroDefiniion";

    static UnlockHeroDefinition& Instance();

    void Init();
    void OnHeroUnlock(int level);

    // Bound by the open unlock view: shows the celebration of a level.
    std::function<void(int)> HeroUnlockFunc;
    // The highest vehicle level already celebrated (or waiting to be).
    int currHeroLevel = 0;
    // The level whose celebration waits for the guide to end; 0 when none waits.
    int PendingLevel() const { return m_pending; }

  private:
    void ShowWhenFree();
    void Open(int level);

    bool m_inited = false;
    int m_pending = 0;
    bool m_waiting = false;
    // The celebration waited for a guide: it waits on for the window the guide's last step opened.
    bool m_afterGuide = false;
};

} // namespace Com::Orvane::Scripts::Module::UnlockHero
