#pragma once
// The boosts on the main page: a badge per running boost (speed, income) with its multiplier, and
// the speed boost's time left in place of the speed button's picture.
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace Com::Orvane::Scripts::Module::MainPage {

class BuffItem;
class MainPageView;

class MainPageBoosts
{
  public:
    // The badge types.
    static constexpr int SpeedBadge = 1;
    static constexpr int GainBadge = 2;

    explicit MainPageBoosts(MainPageView& page) : m_page(page) {}

    // The badge of each boost for its factor (none at 1).
    void ShowGain(float g);
    void ShowSpeed(float s);
    // The time left, or the picture, on the speed button.
    void ShowSpeedTime();
    void ShowTimer(bool running);

    std::map<int, engine::Ref<BuffItem>> buffList;

  private:
    void ShowBadge(int type, const std::string& caption, const std::string& icon);
    void RemoveBadge(int type);

    MainPageView& m_page;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
