/*
 * Draws the drone's gift from two config tables: a random number is matched against the free-bonus
 * ranges, and the type of the matching row is the key into the goods table. InitData runs the draw
 * through the static helpers, which work on their arguments alone and read cells through
 * ParseRange. The result stays in m_goods and m_draw until the next draw.
 */
#include "game/modules/ufogift/UFOGiftModel.h"

#include "engine/core/World.h"
#include "game/config/CfgFreeBonus.h"
#include "game/config/CfgFreeBonusMgr.h"
#include "game/config/CfgGoods.h"
#include "game/config/CfgGoodsMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"

#include <charconv>

namespace Com::Orvane::Scripts::Module::UFOGift {

UFOGiftModel& UFOGiftModel::Instance()
{
    return engine::World::Current().Get<UFOGiftModel>();
}

// Both numbers must fill their side of the comma: "10,20" gives 10 and 20, while "10, 20" and
// "10,20,30" fail. On false, low or high may already have been written.
bool UFOGiftModel::ParseRange(const std::string& cell, int& low, int& high)
{
    size_t comma = cell.find(',');
    if (comma == std::string::npos)
    {
        return false;
    }
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    auto a = std::from_chars(begin, begin + comma, low);
    auto b = std::from_chars(begin + comma + 1, end, high);
    return a.ec == std::errc() && a.ptr == begin + comma && b.ec == std::errc() && b.ptr == end;
}

int UFOGiftModel::KeyFor(const FreeBonusRows& rows, int drawn)
{
    int key = NoRangeKey;
    for (const auto& row : rows)
    {
        int low = 0, high = 0;
        if (row && ParseRange(row->probability, low, high) && low <= drawn && drawn <= high)
        {
            // The loop goes on, so a later range wins an overlap: with 1,50 and 50,80 a drawn 50
            // gives the second row's type.
            key = row->type;
        }
    }
    return key;
}

int UFOGiftModel::HighBound(const FreeBonusRows& rows)
{
    int low = 0, high = 0;
    if (rows.empty() || !rows.back() || !ParseRange(rows.back()->probability, low, high))
    {
        return 0;
    }
    return high;
}

void UFOGiftModel::InitData()
{
    auto& db = DBConfigManager::Instance();
    const auto& rows = db.cfgFreeBonusMgr().list;
    for (const auto& row : rows)
    {
        int low = 0, high = 0;
        if (row && !ParseRange(row->probability, low, high))
        {
            // A bad row is only reported; KeyFor passes over it.
            Core::OVDebug::Error("UFOGIFT: FreeBonus row " + std::to_string(row->id) + ": range '" +
                                 row->probability + "' is not low,high");
        }
    }
    // The high bound itself is never drawn.
    m_draw = engine::World::Current().GetRandom().Range(1, HighBound(rows));
    m_goods = db.cfgGoodsMgr().GetConfig(KeyFor(rows, m_draw));
}

} // namespace Com::Orvane::Scripts::Module::UFOGift
