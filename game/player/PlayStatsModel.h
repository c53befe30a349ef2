#pragma once
// The player's lifetime statistics: time played, vehicles bought, merges, laps, the best income per
// second and the coins the track earned in each slice of play time over the last hours, all kept in
// the save.
// The counters only grow; the income history moves on with play time, not with the device clock, so
// hours spent away from the game leave no gap in the chart.
#include "game/numbers/AlphasInt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Player {

class PlayStatsModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Player.PlayStatsModel";
    static PlayStatsModel& Instance();

    static constexpr const char* PlaySecondsKey = "stats_playseconds";
    static constexpr const char* VehiclesBoughtKey = "stats_vehiclesbought";
    static constexpr const char* MergesKey = "stats_merges";
    static constexpr const char* LapsKey = "stats_laps";
    static constexpr const char* BestIncomeKey = "stats_bestincome";
    // JSON {"slice": N, "coins": [...]}: coins earned in play-time slice N and the slices before it,
    // the newest last.
    static constexpr const char* IncomeHistoryKey = "stats_incomehistory";

    // Ten minutes of play a slice, six hours of slices in the chart.
    static constexpr int64_t SliceSeconds = 600;
    static constexpr int Slices = 36;

    int64_t PlaySeconds() const;
    int64_t VehiclesBought() const;
    int64_t Merges() const;
    int64_t Laps() const;
    Core::Utils::AlphasInt BestIncomePerSecond() const;

    // Seconds of play (the world's unscaled frame time while not paused); written once a whole second.
    void AddPlayTime(double seconds);
    void CountPurchase();
    void CountMerge();
    void CountLap();
    void NoteIncomePerSecond(const Core::Utils::AlphasInt& perSecond);
    void NoteEarned(const Core::Utils::AlphasInt& coins);

    // Coins the track earned in each of the last Slices slices of play, the oldest first and the slice being
    // played now last; slices without income are "0".
    std::vector<std::string> IncomeHistory() const;

    // A history text the game can read back; anything else is what a damaged save holds.
    static bool IsHistory(const std::string& text);

    // The income history as the save holds it: coins of slice `slice` last, the slices before it first.
    struct History
    {
        int64_t slice = 0;
        std::vector<std::string> coins;
    };

  private:
    int64_t CurrentSlice() const;
    static void Count(const char* key);

    double m_unsavedSeconds = 0.0;
    // The history as last written, and its text: kept while the save still holds that text.
    History m_history;
    std::string m_historyText;
    bool m_historyKept = false;
};

} // namespace Com::Orvane::Scripts::Module::Player
