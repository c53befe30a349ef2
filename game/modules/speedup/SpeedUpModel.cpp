/*
 * Keeps the day's phase record as one text in the player's data. OnUpdateReward splits it, judges
 * from the stamp and the number of fields whether the day is over, and then starts a fresh record,
 * changes one field or leaves it alone. PhaseState does not look at the stamp, so a caller that
 * wants today's states first calls OnUpdateReward with isUpdate set.
 */
#include "game/modules/speedup/SpeedUpModel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/CfgSpeedUpRewardMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/TimeUtils.h"
#include "game/player/PlayerInfoModel.h"

#include <cstdlib>

namespace Com::Orvane::Scripts::Module::SpeedUp {

using Core::Utils::TimeUtils;
using Player::PlayerInfoModel;

namespace {

// The loop runs one step past the text to push the last part. Empty text therefore yields one
// empty part, so the callers' fields[0] exists.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
    {
        if (i == text.size() || text[i] == sep)
        {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// The phase number of a "phase#state" field; -1 when it has none.
int PhaseOf(const std::string& field)
{
    auto hash = field.find('#');
    if (hash == std::string::npos || hash == 0)
    {
        return -1;
    }
    char* end = nullptr;
    // The number must end exactly at the '#': "2#1" gives 2, while "2x#1" gives -1.
    long n = std::strtol(field.c_str(), &end, 10);
    return end == field.c_str() + hash ? static_cast<int>(n) : -1;
}

std::string Field(int phase, int state)
{
    return std::to_string(phase) + "#" + std::to_string(state);
}

// Phases count from 1, so index 0 leaves them all at 0. Index 2 with state 1 gives "1#0|2#1|3#0"
// after the stamp.
std::string Fresh(int index, int state)
{
    std::string record = TimeUtils::DateTime2DateTimeStr(TimeUtils::Now());
    for (int phase = 1; phase <= SpeedUpModel::PhaseCount; ++phase)
    {
        record += "|" + Field(phase, phase == index ? state : 0);
    }
    return record;
}

} // namespace

SpeedUpModel& SpeedUpModel::Instance()
{
    return engine::World::Current().Get<SpeedUpModel>();
}

const std::vector<std::shared_ptr<CfgSpeedUpReward>>& SpeedUpModel::OnData() const
{
    return ::DBConfigManager::Instance().cfgSpeedUpRewardMgr().list;
}

void SpeedUpModel::OnUpdateReward(int index, int state, bool isUpdate)
{
    auto& player = PlayerInfoModel::Instance();
    std::string record = player.RolePhaseTime();
    if (record.empty())
    {
        record = Fresh(0, 0);
    }
    auto fields = Split(record, '|');
    auto stamp = TimeUtils::DateTimeStr2DateTime(fields[0]);
    // A clock set back behind the record's day never starts the day again: the record stands until
    // the clock has passed it.
    bool behind = stamp && TimeUtils::GetTimeStamp(*stamp) > TimeUtils::GetTimeStamp(TimeUtils::Now());
    if (behind && fields.size() == PhaseCount + 1)
    {
        engine::Log::Infof("SPEEDUP: the clock is behind the day of the phase record ({}); its phases stand "
                           "until the clock passes it",
                           fields[0]);
    }
    // A stamp that cannot be read counts as an earlier day, so a damaged record heals itself.
    bool dayOver = !stamp || (!behind && TimeUtils::CheckDataTime(*stamp)) || fields.size() != PhaseCount + 1;
    if (dayOver)
    {
        record = Fresh(index, state);
    }
    else if (!isUpdate)
    {
        // The old stamp is kept, so a claim does not move the record's day. Claiming phase 2 turns
        // "1#0|2#1|3#0" into "1#0|2#2|3#0".
        record = fields[0];
        for (size_t i = 1; i < fields.size(); ++i)
        {
            record += "|" + (PhaseOf(fields[i]) == index ? Field(index, state) : fields[i]);
        }
    }
    player.SetRolePhaseTime(record);
}

int SpeedUpModel::PhaseState(int phase) const
{
    auto fields = Split(PlayerInfoModel::Instance().RolePhaseTime(), '|');
    for (size_t i = 1; i < fields.size(); ++i)
    {
        if (PhaseOf(fields[i]) == phase)
        {
            return std::atoi(fields[i].c_str() + fields[i].find('#') + 1);
        }
    }
    return NotReached;
}

} // namespace Com::Orvane::Scripts::Module::SpeedUp
