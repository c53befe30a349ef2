#pragma once
// Whether coins earned while the game was away are due, and how many: each band of the offline
// table pays its share of the income per second for the part of the time away that falls in it.
#include "game/numbers/AlphasInt.h"

#include <optional>

namespace Com::Orvane::Scripts::Module::Offline {

class OfflineModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Offline.OfflineModel";
    static OfflineModel& Instance();

    // Due after two full minutes away.
    bool OfflineTime() const;
    Core::Utils::AlphasInt OfflineEarnings() const;

    // Whether this run has asked if earnings are due (the main page shown), and whether the popup
    // offering them is open: until then the recorded offline start is the time the game was away.
    bool asked = false;
    bool popupShowing = false;

  private:
    // Whole seconds since the recorded offline start; nullopt (with one log line) when there is no
    // start, it cannot be read, or it lies in the future (a clock set back).
    std::optional<int64_t> SecondsAway(bool logEmpty) const;
};

} // namespace Com::Orvane::Scripts::Module::Offline
