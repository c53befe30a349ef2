#pragma once
// Texts that show an amount remember it, so that a change of the number notation redraws every
// amount on screen at once instead of each waiting for its value to change. A text set to anything
// else afterwards is left alone.
#include "engine/core/Object.h"
#include "game/numbers/MeasureUtils.h"

#include <string>
#include <unordered_map>

namespace Com::Orvane::Core {

class OVText;

class AmountText
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.AmountText";
    static AmountText& Instance();

    // text = prefix + the amount in the player's notation + suffix. A null text does nothing.
    static void Show(OVText* text, const std::string& amount, const std::string& prefix = {},
                     const std::string& suffix = {});
    // The player's setting, and every amount still on screen drawn again in it.
    static void SetNotation(Utils::MeasureUtils::Notation notation);
    // Draws every remembered amount again; answers how many texts changed.
    int Redraw();

  private:
    struct Entry
    {
        engine::Ref<OVText> text;
        std::string amount, prefix, suffix, shown;
    };
    std::unordered_map<const OVText*, Entry> m_entries;
};

} // namespace Com::Orvane::Core
