#pragma once
// What the unlock table opens at each vehicle level: the main page's buttons and the guides that a
// level starts (the tutorial at level 0). Loading, the drone and the main page ask here.
#include <map>
#include <vector>

class CfgSystemUnlock;
class CfgGuideHelp;

namespace Com::Orvane::Scripts::Module::Player {

class SystemUnlocks
{
  public:
    // The unlocked rows by button side (type), for levels up to the highest unlocked vehicle.
    static std::map<int, std::vector<const CfgSystemUnlock*>> UnlockData();
    static const CfgSystemUnlock* SystemUnlockData(int level);
    // The steps of the guide that `level` starts, none when it starts none.
    static std::vector<const CfgGuideHelp*> SystemUnlock(int level);
    static std::vector<const CfgGuideHelp*> GetGuideData(int guideId);
};

} // namespace Com::Orvane::Scripts::Module::Player
