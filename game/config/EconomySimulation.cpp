/*
 * Plays the vehicle economy one second per step and records when each vehicle and player level is
 * first reached. A step merges pairs, turns the experience gained into player levels, frees a slot
 * if the apron is full, buys vehicles, opens a drop box when its timer runs out, and then pays
 * income for the vehicles on the track. The order matters: purchases and drops are merged only in
 * the next second, and coins earned now are spent then. The same tables, arguments and seed give
 * the same result.
 */
#include "game/config/EconomySimulation.h"

#include "game/config/CfgDropHeromainMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/config/TabFile.h"
#include "game/config/UserLevelRule.h"
#include "game/economy/rules/UnitRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each piece between '#' signs gives one entry, a failed conversion included, so levels and
// weights keep matching positions. An empty text gives one entry, not none.
std::vector<int> SplitInts(const std::string& text)
{
    std::vector<int> out;
    size_t start = 0;
    while (true)
    {
        size_t at = text.find('#', start);
        int value = 0;
        TabFile::ParseInt32(text.substr(start, at == std::string::npos ? std::string::npos : at - start),
                            value);
        out.push_back(value);
        if (at == std::string::npos)
        {
            return out;
        }
        start = at + 1;
    }
}

} // namespace

EconomySimulation::Result EconomySimulation::Run(double maxSeconds, int stopAt, uint64_t seed)
{
    auto& db = DBConfigManager::Instance();
    const auto& heroes = db.cfgHeroAttributemainMgr();
    const auto& users = db.cfgUserLevelMgr();
    Result result;
    if (heroes.list.empty() || users.list.empty())
    {
        return result;
    }
    int top = heroes.list.back()->id;
    // Both arrays are indexed by vehicle id, so the last row must hold the highest id.
    std::vector<double> price(static_cast<size_t>(top) + 1, 0.0), income(static_cast<size_t>(top) + 1, 0.0);
    for (const auto& h : heroes.list)
    {
        // The cache fill and the income rule of the hero economy.
        using namespace Com::Orvane::Scripts::Module::Economy;
        double p = Approximate(TablePriceMillionths(h->hero_price, h->hero_price_unit)) / 1e6;
        price[static_cast<size_t>(h->id)] = static_cast<float>(p);
        income[static_cast<size_t>(h->id)] = TableIncomeRate(h->profit_per_sec, h->profit_per_sec_unit);
    }
    auto row = [&](int level) { return users.GetConfig(std::min(level, users.list.back()->id)); };
    double gold = 500, exp = 0;
    int level = 1, unlocked = 1, boxTimer = 30;
    std::vector<int> vehicles;
    uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The modulo works on the upper bits of the state, since the low bits of such a generator
    // repeat with short periods. Both bounds are included.
    auto draw = [&](int lo, int hi) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + static_cast<int>((state >> 33) % static_cast<uint64_t>(hi - lo + 1));
    };
    for (int t = 0; t < maxSeconds && unlocked < stopAt; ++t)
    {
        // Merge every pair, highest first.
        for (bool merged = true; merged;)
        {
            // A merge restarts the scan, because its product may pair with a vehicle already
            // passed: 3, 2, 2 becomes 3, 3 and then 4. A pair of the top level stays, as it has no
            // next row.
            merged = false;
            std::sort(vehicles.rbegin(), vehicles.rend());
            for (size_t i = 0; i + 1 < vehicles.size(); ++i)
            {
                const CfgHeroAttributemain* next = heroes.GetConfig(vehicles[i] + 1);
                if (vehicles[i] == vehicles[i + 1] && next)
                {
                    vehicles[i] = next->id;
                    vehicles.erase(vehicles.begin() + static_cast<long>(i) + 1);
                    exp += next->merge_exp;
                    if (next->id > unlocked)
                    {
                        unlocked = next->id;
                        result.vehicleLevelAt.emplace(unlocked, t);
                        // A new highest level brings the next box forward to at most 15 seconds
                        // away.
                        boxTimer = std::min(boxTimer, 15);
                    }
                    merged = true;
                    break;
                }
            }
        }
        if (int reached = UserLevelRule::LevelAfterExp(users, level, static_cast<int64_t>(exp));
            reached > level)
        {
            for (int l = level + 1; l <= reached; ++l)
            {
                result.playerLevelAt.emplace(l, t);
            }
            result.levelSteps.emplace_back(static_cast<int64_t>(exp), reached);
            level = reached;
            // A jump of several levels pays the final level's reward only, as the level-up window does.
            gold += Com::Orvane::Scripts::Module::Economy::Approximate(
                Com::Orvane::Scripts::Module::Economy::TableLevelReward(row(level)->reward_gold,
                                                                        row(level)->level_up_reward_units));
        }
        int apron = row(level)->max_plane_num, track = row(level)->max_plane_in_run;
        int canBuy = heroes.GetConfig(unlocked)->can_buy_hero_level;
        if (static_cast<int>(vehicles.size()) >= apron)
        {
            // Full of singles: sell the lowest (its small sale price is left out).
            vehicles.erase(std::min_element(vehicles.begin(), vehicles.end()));
        }
        while (static_cast<int>(vehicles.size()) < apron)
        {
            int pick = 0;
            for (int v : vehicles)
            {
                // An odd count means one vehicle has no partner; the lowest such level is taken.
                // Pairs completed in this loop stay unmerged until the next second, and their even
                // count keeps them from being picked again.
                if (v <= canBuy && std::count(vehicles.begin(), vehicles.end(), v) % 2 == 1 &&
                    (!pick || v < pick))
                {
                    pick = v;
                }
            }
            if (!pick || gold < std::trunc(price[static_cast<size_t>(pick)]))
            {
                pick = 1;
                for (int l = 1; l <= canBuy; ++l)
                {
                    // A level l vehicle stands for 2^(l-1) of level 1, so at price 600 level 3
                    // costs 150 per unit and beats level 1 at 200. On a tie the lower level stays.
                    if (price[static_cast<size_t>(l)] / std::pow(2.0, l - 1) <
                        price[static_cast<size_t>(pick)] / std::pow(2.0, pick - 1))
                    {
                        pick = l;
                    }
                }
            }
            double cost = std::trunc(price[static_cast<size_t>(pick)]);
            if (gold < cost)
            {
                break;
            }
            gold -= cost;
            price[static_cast<size_t>(pick)] = static_cast<float>(
                price[static_cast<size_t>(pick)] * heroes.GetConfig(pick)->hero_price_coefficient);
            vehicles.push_back(pick);
        }
        if (--boxTimer <= 0)
        {
            // The timer restarts even if no slot is free, so that box is lost.
            boxTimer = 30;
            const CfgDropHeromain* drop = db.cfgDropHeromainMgr().GetConfig(unlocked);
            if (drop && static_cast<int>(vehicles.size()) < apron)
            {
                // Weighted draw of 1..100, as the drop box takes it.
                std::vector<int> levels = SplitInts(drop->fall_lv), weights = SplitInts(drop->probability);
                int a = draw(1, 100), sum = 0, chosen = levels.empty() ? 1 : levels[0];
                for (size_t i = 0; i < levels.size() && i < weights.size(); ++i)
                {
                    // The test is strict: with weights 60#40, draws 1 to 59 take the first level
                    // and 60 to 99 the second, while 100 is below no sum and keeps the first level
                    // set above. That makes exactly 60 and 40 draws.
                    sum += weights[i];
                    if (sum > a)
                    {
                        chosen = levels[i];
                        break;
                    }
                }
                vehicles.push_back(chosen);
            }
        }
        // Purchases and drops were appended unsorted, and only the first vehicles up to the track
        // capacity earn.
        std::sort(vehicles.rbegin(), vehicles.rend());
        for (int i = 0; i < track && i < static_cast<int>(vehicles.size()); ++i)
        {
            gold += income[static_cast<size_t>(vehicles[static_cast<size_t>(i)])];
        }
    }
    return result;
}
