#pragma once
// The player's gold on a window that spends it: the text beside it shows the amount as it changes
// (laps pay while a window is open), so a window covering the top bar keeps the counter in sight.
#include "engine/scene/Component.h"
#include "game/numbers/AlphasInt.h"

namespace Com::Orvane::Core {

class CoinCounter final : public engine::Component
{
  public:
    const char* TypeName() const override { return "CoinCounter"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(const Utils::AlphasInt& gold);
};

} // namespace Com::Orvane::Core
