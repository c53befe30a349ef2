/*
 * Keeps the wheel's reward rows, draws from them, and manages the refill times of used free spins.
 * The rows are built once in the constructor, and draws return pointers into them. The queue is
 * not cached: each access parses the player's saved strings and caps them by the clock, and
 * changes go back through SetQueue. Queue and Length leave refills that have come due in place;
 * GetNearNextTime takes them out, so RemainingLength calls it before counting.
 */
#include "game/modules/turntable/TurntableModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/config/CfgTurntable.h"
#include "game/config/CfgTurntableMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Turntable {

using Player::PlayerInfoModel;

namespace {

// "low,up" of a weight column.
std::pair<int, int> Range(const std::string& text)
{
    // "1,500" gives 1 and 500; a text without a comma, such as "7", gives 7 for both ends, since
    // substr then takes the whole text.
    auto comma = text.find(',');
    int low = std::atoi(text.substr(0, comma).c_str());
    int up = comma == std::string::npos ? low : std::atoi(text.substr(comma + 1).c_str());
    return {low, up};
}

} // namespace

std::string TURNTABLE_INFO::ToString() const
{
    return nlohmann::ordered_json{{"id", id},
                                  {"rewardName", rewardName},
                                  {"rewardNum", rewardNum},
                                  {"rewardType", rewardType},
                                  {"weightNormalLow", weightNormalLow},
                                  {"weightNormalUP", weightNormalUP},
                                  {"weightSpecialLow", weightSpecialLow},
                                  {"weightSpecialUp", weightSpecialUp}}
        .dump();
}

TurntableModel& TurntableModel::Instance()
{
    return engine::World::Current().Get<TurntableModel>();
}

// TableInfo must not change after this, as Draw hands out pointers to its elements. tableArray
// holds plain pointers to rows that the config table owns.
TurntableModel::TurntableModel()
{
    for (const auto& row : ::DBConfigManager::Instance().cfgTurntableMgr().list)
    {
        tableArray.push_back(row.get());
        TURNTABLE_INFO info;
        info.id = row->id;
        info.rewardName = row->reward_name;
        info.rewardNum = row->reward_num;
        info.rewardType = row->reward_type;
        std::tie(info.weightNormalLow, info.weightNormalUP) = Range(row->weight_normal);
        std::tie(info.weightSpecialLow, info.weightSpecialUp) = Range(row->weight_special);
        TableInfo.push_back(info);
    }
}

// Both ends of a range count, and the first matching row wins where ranges overlap. With ranges
// 1-100 and 200-300, a number of 150 matches neither and takes the first row. The result is null
// only for an empty table.
const TURNTABLE_INFO* TurntableModel::Draw(bool special, int a) const
{
    const TURNTABLE_INFO* below = nullptr;
    for (const auto& row : TableInfo)
    {
        int low = special ? row.weightSpecialLow : row.weightNormalLow;
        int up = special ? row.weightSpecialUp : row.weightNormalUP;
        if (low <= a && a <= up)
        {
            return &row;
        }
        if (up < a && (!below || up > (special ? below->weightSpecialUp : below->weightNormalUP)))
        {
            below = &row;
        }
    }
    // A spent spin never pays nothing: the gap falls back to the segment before it.
    Core::OVDebug::Log("获取随机物品失败！");
    // The number lies before the start of the ranges, so no row ends below it; the last row is
    // taken, as if the ranges ran in a circle.
    if (!below && !TableInfo.empty())
    {
        below = &TableInfo.back();
    }
    return below;
}

const TURNTABLE_INFO* TurntableModel::Draw(bool special) const
{
    return Draw(special, engine::World::Current().GetRandom().Range(0, 10000));
}

int64_t TurntableModel::Now()
{
    return Core::NetTime::Now().ticks;
}

std::vector<int64_t> TurntableModel::Queue() const
{
    return HeldToTheClock(StoredQueue());
}

std::vector<int64_t> TurntableModel::StoredQueue() const
{
    std::vector<int64_t> queue;
    for (const auto& text : PlayerInfoModel::Instance().TurntableNextTimeStack())
    {
        char* end = nullptr;
        // strtoll leaves end at the first character it could not read, so "12x" is refused as well
        // as plain words.
        long long v = std::strtoll(text.c_str(), &end, 10);
        // An entry that is not a time is dropped: it would hold a spin back for ever.
        if (!text.empty() && *end == '\0' && v > 0)
        {
            queue.push_back(v);
        }
    }
    return queue;
}

void TurntableModel::SetResetDelta(int64_t ticks)
{
    m_resetDelta = ticks > 0 ? ticks : DefaultResetDelta;
}

std::vector<int64_t> TurntableModel::HeldToTheClock(std::vector<int64_t> queue) const
{
    // Each refill comes a refill time after the one before it, so none lies further ahead than its place
    // in the queue allows. A clock set back would otherwise hold spent spins for as long as it went
    // back; the refill comes as it would have, and no sooner.
    int64_t now = Now();
    for (size_t i = 0; i < queue.size(); ++i)
    {
        // With a refill time of 30 minutes the first entry may lie at most 30 minutes ahead, the
        // second 60. Times are only ever pulled nearer, and the order of a sorted queue is kept.
        queue[i] = std::min<int64_t>(queue[i], now + static_cast<int64_t>(i + 1) * m_resetDelta);
    }
    return queue;
}

void TurntableModel::SetQueue(const std::vector<int64_t>& queue)
{
    std::vector<std::string> texts;
    for (int64_t t : queue)
    {
        texts.push_back(std::to_string(t));
    }
    PlayerInfoModel::Instance().SetTurntableNextTimeStack(texts);
}

int TurntableModel::RemainingLength()
{
    GetNearNextTime();
    // One refill still pending gives 3 - 1 = 2 spins; the floor of 0 covers a saved queue longer
    // than the limit.
    return std::max(0, LimitLength - Length());
}

void TurntableModel::PushNextTime(int64_t ticks, int limit)
{
    auto queue = Queue();
    // A full queue takes no more: the new time is dropped without notice to the caller.
    if (static_cast<int>(queue.size()) < limit)
    {
        queue.push_back(ticks);
        SetQueue(queue);
    }
}

int64_t TurntableModel::PopNextTime()
{
    auto queue = Queue();
    if (queue.empty())
    {
        return 0;
    }
    int64_t first = queue.front();
    queue.erase(queue.begin());
    SetQueue(queue);
    return first;
}

int64_t TurntableModel::GetNextTime() const
{
    auto queue = Queue();
    return queue.empty() ? 0 : queue.front();
}

int64_t TurntableModel::GetNearNextTime()
{
    auto queue = Queue();
    // A capped queue must be saved. Otherwise the cap would be worked out afresh from each later
    // now, and the refill would move ahead with the clock and never come due.
    bool held = queue != StoredQueue();
    if (held)
    {
        engine::Log::Infof(
            "TURNTABLE: the clock went back behind the free spins' refills; each comes a refill time "
            "after the one before it from now");
    }
    size_t due = 0;
    int64_t now = Now();
    // Stops at the first entry still ahead, which relies on the queue being oldest first.
    while (due < queue.size() && now >= queue[due])
    {
        ++due;
    }
    if (due > 0 || held)
    {
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(due));
        SetQueue(queue);
    }
    return queue.empty() ? 0 : queue.front();
}

// Unlike GetNearNextTime, this also removes the pending time it returns. Entries already due are
// discarded on the way, and 0 means the queue ran empty.
int64_t TurntableModel::PopNearNextTime()
{
    int64_t now = Now();
    for (int64_t t = PopNextTime(); t != 0; t = PopNextTime())
    {
        if (now < t)
        {
            return t;
        }
    }
    return 0;
}

int64_t TurntableModel::GetResetNextTime(int64_t resetDelta) const
{
    auto queue = Queue();
    // Refills follow one another: with the last one due at 10:20 and 30 minutes to wait, the next
    // comes at 10:50, not 30 minutes from now.
    return (queue.empty() ? Now() : queue.back()) + resetDelta;
}

} // namespace Com::Orvane::Scripts::Module::Turntable
