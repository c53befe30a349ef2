#pragma once
// The drop tables of the drop boxes: which vehicle levels a box may hold, by weight.
#include <vector>

namespace Com::Orvane::Scripts::Module::Hero {

class HeroInfoModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Hero.HeroInfoModel";
    static HeroInfoModel& Instance();

    void UpdateDropHeroInfo();
    void UpdateHighDropHeroInfo();
    // A level drawn by weight: a in 1..100, the first entry whose running sum exceeds a; else the
    // first entry (0 for an empty list).
    static int PickByWeight(const std::vector<int>& levels, const std::vector<int>& weights, int a);

    std::vector<int> carList;
    std::vector<int> rate;
    std::vector<int> carHighList;
    std::vector<int> rateHigh;
    int TotalTime = 30;
};

} // namespace Com::Orvane::Scripts::Module::Hero
