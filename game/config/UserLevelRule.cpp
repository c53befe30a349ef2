/*
 * Turns total experience into a level: LevelAfterExp filters out the cases without a rise, then
 * MatchLevel walks the rows upward.
 */
#include "game/config/UserLevelRule.h"

#include "game/config/CfgUserLevelMgr.h"

#include <algorithm>

int UserLevelRule::MatchLevel(const CfgUserLevelMgr& table, int position, int64_t exp)
{
    const auto& rows = table.list;
    int result = 1;
    // The walk stops at the first unreached row, so thresholds must ascend.
    for (size_t p = static_cast<size_t>(std::max(position, 0));
         p < rows.size() && exp >= rows[p]->level_up_exp; ++p)
    {
        result = rows[p]->id;
    }
    return result;
}

int UserLevelRule::LevelAfterExp(const CfgUserLevelMgr& table, int level, int64_t exp)
{
    const auto& rows = table.list;
    // The row at position `level` is the next level's.
    if (level >= MaxLevel || level < 0 || static_cast<size_t>(level) >= rows.size() ||
        exp < rows[static_cast<size_t>(level)]->level_up_exp)
    {
        return level;
    }
    // At level 3, exp that reaches rows[3] and rows[4] but not rows[5] gives rows[4]->id, level 5.
    return MatchLevel(table, level, exp);
}
