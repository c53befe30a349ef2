/*
 * Keeps the lifetime counters and the income chart directly in the save, reading a value back
 * before each change. Play time drives the chart: AddPlayTime raises the stored seconds,
 * CurrentSlice divides them into slices, and NoteEarned and IncomeHistory first move the history
 * on to that slice. Text from the save is checked before it is used, and a damaged value counts as
 * zero or as an empty history. In memory there are just the unsaved fraction of a second and the
 * last parsed history.
 */
#include "game/player/PlayStatsModel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/persistence/GameDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::Player {

using Core::GameDataManager;
using Core::Utils::AlphasInt;

namespace {

// The counters stop here: one that has reached this value is written back unchanged.
constexpr int64_t kMostCount = 9'000'000'000'000'000;

// Guards what is read from the save before it becomes an AlphasInt: an empty text, a sign, a
// decimal point or 4096 characters and more are refused.
bool IsMoney(const std::string& text)
{
    return !text.empty() && text.size() < 4096 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using History = PlayStatsModel::History;

std::optional<History> ParseHistory(const std::string& text)
{
    // The last argument turns exceptions off: malformed text gives a discarded value, which then
    // fails is_object.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("slice") || !j["slice"].is_number_integer() || !j.contains("coins") ||
        !j["coins"].is_array() || j["coins"].size() > size_t(PlayStatsModel::Slices))
    {
        return std::nullopt;
    }
    History h;
    h.slice = j["slice"].get<int64_t>();
    if (h.slice < 0)
    {
        return std::nullopt;
    }
    for (const auto& c : j["coins"])
    {
        if (!c.is_string() || !IsMoney(c.get<std::string>()))
        {
            return std::nullopt;
        }
        h.coins.push_back(c.get<std::string>());
    }
    return h;
}

History ReadHistory()
{
    std::string text = GameDataManager::GetString(PlayStatsModel::IncomeHistoryKey, "");
    if (text.empty())
    {
        return {};
    }
    return ParseHistory(text).value_or(History{});
}

// The history moved on to `slice`: the slices passed in between earned nothing, and only the newest
// Slices are kept.
void MoveTo(History& h, int64_t slice)
{
    // Play time that lies behind the history, as after a changed save, drops the old slices.
    // Either way one "0" is left, so coins.back() is valid after this call.
    if (h.coins.empty() || slice < h.slice)
    {
        h.slice = slice;
        h.coins.assign(1, "0");
        return;
    }
    // More than Slices zeros would push out every old value anyway, so the cap spares a long loop.
    // Coins 5, 7 at slice 10 moved to slice 12 become 5, 7, 0, 0.
    int64_t gap = std::min<int64_t>(slice - h.slice, PlayStatsModel::Slices);
    for (int64_t i = 0; i < gap; ++i)
    {
        h.coins.push_back("0");
    }
    h.slice = slice;
    if (h.coins.size() > size_t(PlayStatsModel::Slices))
    {
        h.coins.erase(h.coins.begin(), h.coins.end() - PlayStatsModel::Slices);
    }
}

// The text nlohmann's dump gives for {"slice": N, "coins": [...]} (keys in order, no spaces); the
// coins are digits only, so nothing needs escaping.
std::string WriteHistory(const History& h)
{
    std::string text = "{\"coins\":[";
    for (size_t i = 0; i < h.coins.size(); ++i)
    {
        text += i ? ",\"" : "\"";
        text += h.coins[i];
        text += '"';
    }
    text += "],\"slice\":";
    text += std::to_string(h.slice);
    text += '}';
    return text;
}

} // namespace

PlayStatsModel& PlayStatsModel::Instance()
{
    return engine::World::Current().Get<PlayStatsModel>();
}

int64_t PlayStatsModel::PlaySeconds() const
{
    // A negative number in the save reads as 0, which also keeps the slice number from going below
    // 0.
    return std::max<int64_t>(0, GameDataManager::GetLong(PlaySecondsKey, 0));
}

int64_t PlayStatsModel::VehiclesBought() const
{
    return std::max<int64_t>(0, GameDataManager::GetLong(VehiclesBoughtKey, 0));
}

int64_t PlayStatsModel::Merges() const
{
    return std::max<int64_t>(0, GameDataManager::GetLong(MergesKey, 0));
}

int64_t PlayStatsModel::Laps() const
{
    return std::max<int64_t>(0, GameDataManager::GetLong(LapsKey, 0));
}

AlphasInt PlayStatsModel::BestIncomePerSecond() const
{
    std::string text = GameDataManager::GetString(BestIncomeKey, "0");
    // A damaged record reads as zero, so the next income above zero replaces it.
    return IsMoney(text) ? AlphasInt(text) : AlphasInt();
}

void PlayStatsModel::AddPlayTime(double seconds)
{
    // Written as a negation so that NaN is refused too; infinity must not reach the cast to an
    // integer below.
    if (!(seconds > 0.0) || !std::isfinite(seconds))
    {
        return;
    }
    m_unsavedSeconds += seconds;
    if (m_unsavedSeconds < 1.0)
    {
        return;
    }
    // Only whole seconds are saved and the rest waits in memory: 0.7 unsaved plus a frame of 0.6
    // writes 1 and keeps about 0.3.
    auto whole = static_cast<int64_t>(std::floor(m_unsavedSeconds));
    m_unsavedSeconds -= static_cast<double>(whole);
    GameDataManager::SetLong(PlaySecondsKey, std::min(kMostCount, PlaySeconds() + whole));
}

void PlayStatsModel::Count(const char* key)
{
    int64_t now = std::max<int64_t>(0, GameDataManager::GetLong(key, 0));
    GameDataManager::SetLong(key, std::min(kMostCount, now + 1));
}

void PlayStatsModel::CountPurchase()
{
    Count(VehiclesBoughtKey);
}

void PlayStatsModel::CountMerge()
{
    Count(MergesKey);
}

void PlayStatsModel::CountLap()
{
    Count(LapsKey);
}

void PlayStatsModel::NoteIncomePerSecond(const AlphasInt& perSecond)
{
    if (perSecond > BestIncomePerSecond())
    {
        GameDataManager::SetString(BestIncomeKey, perSecond.Body());
    }
}

int64_t PlayStatsModel::CurrentSlice() const
{
    // Integer division: seconds 0 to 599 are slice 0, and second 600 opens slice 1.
    return PlaySeconds() / SliceSeconds;
}

void PlayStatsModel::NoteEarned(const AlphasInt& coins)
{
    if (!(coins > AlphasInt()))
    {
        return;
    }
    // Every lap pays: the history is kept parsed while the save holds what was last written, and
    // read again only when something else wrote it (a save loaded, a test, a damaged value).
    std::string stored = GameDataManager::GetString(IncomeHistoryKey, "");
    if (!m_historyKept || stored != m_historyText)
    {
        // Empty and damaged texts both start an empty history, which MoveTo then sets to the
        // current slice.
        auto parsed = stored.empty() ? std::optional<History>(History{}) : ParseHistory(stored);
        m_history = parsed ? std::move(*parsed) : History{};
        m_historyKept = true;
    }
    // Has to come before the addition: it makes sure there is a last entry and that this entry
    // belongs to the slice being played.
    MoveTo(m_history, CurrentSlice());
    m_history.coins.back() = (AlphasInt(m_history.coins.back()) + coins).Body();
    m_historyText = WriteHistory(m_history);
    GameDataManager::SetString(IncomeHistoryKey, m_historyText);
}

std::vector<std::string> PlayStatsModel::IncomeHistory() const
{
    // Works on its own copy, so asking for the chart moves the slices on without writing to the
    // save.
    History h = ReadHistory();
    MoveTo(h, CurrentSlice());
    // MoveTo leaves between 1 and Slices entries, so the subtraction can't wrap; 3 kept slices get
    // 33 zeros in front.
    std::vector<std::string> out(size_t(Slices) - h.coins.size(), "0");
    out.insert(out.end(), h.coins.begin(), h.coins.end());
    return out;
}

bool PlayStatsModel::IsHistory(const std::string& text)
{
    return ParseHistory(text).has_value();
}

} // namespace Com::Orvane::Scripts::Module::Player
