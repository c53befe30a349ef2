#pragma once
// The lucky wheel's facade: every second from start-up it lights the main page's wheel button
// while a free spin is at hand.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Turntable {

class TurntableFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Turntable.TurntableFacade";
    static constexpr const char* RedPointName = "TurntableButton";
    static constexpr const char* RedPointText = "Free!";
    static TurntableFacade& Instance();
    TurntableFacade() { Construct(); }
    void StartUp() override;
    void Tick();

  private:
    bool m_started = false;
};

} // namespace Com::Orvane::Scripts::Module::Turntable
