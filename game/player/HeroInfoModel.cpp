/*
 * Turns the config rows of the player's RoleUnlockHero level into parallel lists of levels and
 * weights, one pair for each of the two drop tables. The lists hold what the last update read, so
 * they need a new update after that level changes. PickByWeight touches none of them: the caller
 * passes in the pair and the number drawn.
 */
#include "game/player/HeroInfoModel.h"
#include "game/core/DataUtils.h"

#include "engine/core/World.h"
#include "game/config/CfgDropHeromainMgr.h"
#include "game/config/CfgHighDropHeromainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Hero {

namespace {

// Reads the leading number and cuts its fraction: "3.9" gives 3, and text that starts with no
// number gives 0.
int AsInt(const std::string& text)
{
    return static_cast<int>(std::strtod(text.c_str(), nullptr));
}

void Fill(const std::string& levelsText, const std::string& weightsText, std::vector<int>& levels,
          std::vector<int>& weights)
{
    auto w = Core::Utils::StringUtils::Split(weightsText, "#");
    auto l = Core::Utils::StringUtils::Split(levelsText, "#");
    levels.clear();
    weights.clear();
    // Text without "#" is a single entry, so the whole text is read as one number.
    if (w.size() < 2)
    {
        weights.push_back(AsInt(weightsText));
        levels.push_back(AsInt(levelsText));
        return;
    }
    for (size_t i = 0; i < w.size(); ++i)
    {
        weights.push_back(AsInt(w[i]));
        // A table with fewer levels than weights is a data fault; the missing level reads as 0.
        levels.push_back(i < l.size() ? AsInt(l[i]) : 0);
    }
}

} // namespace

HeroInfoModel& HeroInfoModel::Instance()
{
    return engine::World::Current().Get<HeroInfoModel>();
}

void HeroInfoModel::UpdateDropHeroInfo()
{
    // Runs first, so that a missing row below, which returns early with the old lists in place,
    // can't hold back the other table.
    UpdateHighDropHeroInfo();
    int level = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    const auto* row = ::DBConfigManager::Instance().cfgDropHeromainMgr().GetConfig(level);
    if (!row)
    {
        Core::OVDebug::Error("获取掉落数据为空！");
        return;
    }
    Fill(row->fall_lv, row->probability, carList, rate);
}

void HeroInfoModel::UpdateHighDropHeroInfo()
{
    int level = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    const auto* row = ::DBConfigManager::Instance().cfgHighDropHeromainMgr().GetConfig(level);
    if (!row)
    {
        Core::OVDebug::Error("获取掉落数据为空！");
        return;
    }
    Fill(row->drophero_level, row->random, carHighList, rateHigh);
}

int HeroInfoModel::PickByWeight(const std::vector<int>& levels, const std::vector<int>& weights, int a)
{
    if (levels.empty())
    {
        return 0;
    }
    int sum = 0;
    for (size_t i = 0; i < weights.size() && i < levels.size(); ++i)
    {
        sum += weights[i];
        // With weights 30 and 70, a from 1 to 29 takes the first entry and 30 to 99 the second;
        // 100 exceeds no sum and falls back to the first, which makes the chances 30 and 70 in
        // 100.
        if (sum > a)
        {
            return levels[i];
        }
    }
    return levels[0];
}

} // namespace Com::Orvane::Scripts::Module::Hero
