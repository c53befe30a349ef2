/*
 * Answers each question by walking the unlock table or the guide table from its start, and keeps
 * no state of its own. Only UnlockData looks at the player's progress; the others go by the level
 * or guide they are given. The row pointers still belong to the configuration lists, so callers
 * must not delete them.
 */
#include "game/player/SystemUnlocks.h"

#include "game/config/CfgGuideHelp.h"
#include "game/config/CfgGuideHelpMgr.h"
#include "game/config/CfgSystemUnlock.h"
#include "game/config/CfgSystemUnlockMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::Player {

std::map<int, std::vector<const CfgSystemUnlock*>> SystemUnlocks::UnlockData()
{
    std::map<int, std::vector<const CfgSystemUnlock*>> out;
    int unlocked = PlayerInfoModel::Instance().RoleUnlockHero();
    for (const auto& row : ::DBConfigManager::Instance().cfgSystemUnlockMgr().list)
    {
        // Rows of type 0 stay out of the map, though SystemUnlock can still find their guide.
        if (row->hero_level <= unlocked && row->type != 0)
        {
            out[row->type].push_back(row.get());
        }
    }
    return out;
}

const CfgSystemUnlock* SystemUnlocks::SystemUnlockData(int level)
{
    for (const auto& row : ::DBConfigManager::Instance().cfgSystemUnlockMgr().list)
    {
        // The first row of the level wins, whatever its type.
        if (row->hero_level == level)
        {
            return row.get();
        }
    }
    return nullptr;
}

std::vector<const CfgGuideHelp*> SystemUnlocks::SystemUnlock(int level)
{
    for (const auto& row : ::DBConfigManager::Instance().cfgSystemUnlockMgr().list)
    {
        // A row without a guide does not end the search, so a later row of the same level can
        // still supply one.
        if (row->hero_level == level && row->guide_id != 0)
        {
            return GetGuideData(row->guide_id);
        }
    }
    return {};
}

std::vector<const CfgGuideHelp*> SystemUnlocks::GetGuideData(int guideId)
{
    std::vector<const CfgGuideHelp*> out;
    for (const auto& row : ::DBConfigManager::Instance().cfgGuideHelpMgr().list)
    {
        if (row->guide_id == guideId)
        {
            out.push_back(row.get());
        }
    }
    return out;
}

} // namespace Com::Orvane::Scripts::Module::Player
