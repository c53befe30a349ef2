/*
 * Checks the loaded tables against the rules the game needs and collects the breaches as
 * violations with table, row and column. Run starts with loading, where log lines become
 * violations; then come checks that know a table's meaning, such as growing prices, existing
 * vehicle levels and ranges without gaps. Last come two general passes that compare cells, in
 * their JSON form, with the constant lists of number and text domains. Checking goes on after a
 * breach, so one run can show many. Rows are counted from 0 inside, with -1 for the table as a
 * whole.
 */
#include "game/config/TableValidator.h"
#include "game/core/DataUtils.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CfgCoinUnitsMgr.h"
#include "game/config/CfgDropHeromainMgr.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/CfgFreeBonusMgr.h"
#include "game/config/CfgFreeBuyHeromainMgr.h"
#include "game/config/CfgFreeUpgradeMgr.h"
#include "game/config/CfgGainBuffmainMgr.h"
#include "game/config/CfgGoodsMgr.h"
#include "game/config/CfgGuideHelpMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgHighDropHeromainMgr.h"
#include "game/config/CfgOfflineRewardMgr.h"
#include "game/config/CfgParkMgr.h"
#include "game/config/CfgRankNameMgr.h"
#include "game/config/CfgRechargeConfigMgr.h"
#include "game/config/CfgShopBuyHeromainMgr.h"
#include "game/config/CfgSpeedUpRewardMgr.h"
#include "game/config/CfgSystemUnlockMgr.h"
#include "game/config/CfgTaskMgr.h"
#include "game/config/CfgTextAssetMgr.h"
#include "game/config/CfgTurntableMgr.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/config/TabFile.h"
#include "game/core/OVDebug.h"
#include "game/economy/rules/UnitRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

using Com::Orvane::Core::Utils::StringUtils;

using Com::Orvane::Core::OVDebug;

namespace {

bool ToInt(const std::string& text, int& out)
{
    return TabFile::ParseInt32(text, out);
}

// Parses "low,high"; false when malformed or reversed.
bool ParseRange(const std::string& text, int& low, int& high)
{
    auto parts = StringUtils::Split(text, ",");
    // Equal bounds are fine, so 5,5 covers one value. A reversed 9,3 has already set low to 9 and
    // high to 3 when it is refused, so callers must look at the result first.
    return parts.size() == 2 && ToInt(parts[0], low) && ToInt(parts[1], high) && low <= high;
}

// Counts the bytes that start a character: a UTF-8 continuation byte has the form 10xxxxxx and is
// skipped, so the two bytes C3 A9 count as one. The text is not checked for being valid UTF-8.
size_t Utf8Length(const std::string& text)
{
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The amounts a reward row of each kind may give (the kinds of the game's reward types): hours of
// income, supply boxes, seconds of the speed-up, seconds of the x5 income boost, diamonds, coins,
// currency units. A row outside its kind's range is a swapped kind or a slipped digit (300 hours
// of income where 300 seconds of a boost were meant).
struct RewardRange
{
    int64_t low, high;
};
// Indexed by reward kind, in the same order as kWhat below. Kinds start at 1, so entry 0 is an
// empty range that no amount fits. Both bounds are included: kind 1 takes 1 to 12.
constexpr std::array<RewardRange, 8> kRewardRanges{
    {{0, -1}, {1, 12}, {1, 10}, {60, 3600}, {60, 3600}, {1, 100}, {1, 2147483647}, {1, 10000}}};

// An error text for a reward of `kind` and `amount` outside what the kind allows; empty when it fits.
std::string RewardProblem(int kind, int64_t amount, int lastKind)
{
    // The kind is tested first because it indexes both arrays, so lastKind may be at most 7. A
    // caller passes a lower one where fewer kinds are allowed, as the wheel does with 5.
    if (kind < 1 || kind > lastKind)
    {
        return "reward kind must be 1 to " + std::to_string(lastKind);
    }
    const auto& r = kRewardRanges[static_cast<size_t>(kind)];
    if (amount < r.low || amount > r.high)
    {
        static constexpr std::array<const char*, 8> kWhat{
            "",         "hours of income", "supply boxes",  "speed-up seconds", "x5 boost seconds",
            "diamonds", "coins",           "currency units"};
        return std::string(kWhat[static_cast<size_t>(kind)]) + " must be " + std::to_string(r.low) + " to " +
               std::to_string(r.high) + ", not " + std::to_string(amount);
    }
    return {};
}

// Ranges that must tile [first, last] exactly, in any order.
template <typename F>
void CheckTiling(std::vector<std::pair<int, std::pair<int, int>>> ranges, int first, int last, F report)
{
    // Sorting by low bound, then high, lets one pass find gaps and overlaps. Each range keeps its
    // row number, so the report still names the row in the table.
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The lowest value not yet covered. After 0 to 99 it is 100, so a range starting at 150
    // reports 100 to 149 as a gap, and one starting at 90 is an overlap.
    int expect = first;
    for (const auto& [row, range] : ranges)
    {
        if (range.first != expect)
        {
            report(row, range.first < expect ? "range overlaps the one before it (starts at " +
                                                   std::to_string(range.first) + ")"
                                             : "gap before this range: " + std::to_string(expect) + " to " +
                                                   std::to_string(range.first - 1) + " is not covered");
        }
        // A range inside an earlier one must not move this back: after 0 to 99, a range of 10 to
        // 20 leaves it at 100. Moving on past a gap keeps it from being reported again for the
        // next range.
        expect = std::max(expect, range.second + 1);
    }
    // Catches ranges that stop short or run past the end. With no ranges expect is still first, so
    // an empty list is reported too if there was anything to cover. The row is -1 because no
    // single row is to blame.
    if (expect != last + 1)
    {
        report(-1, "ranges end at " + std::to_string(expect - 1) + " instead of " + std::to_string(last));
    }
}

} // namespace

// Rows are shown from 1, so row 4 of UserLevel with column id starts as UserLevel row 5 column id.
// A negative row or an empty column is left out.
std::string TableValidator::Violation::Text() const
{
    std::string text = table;
    if (row >= 0)
    {
        text += " row " + std::to_string(row + 1);
    }
    if (!column.empty())
    {
        text += " column " + column;
    }
    return text + ": " + message;
}

void TableValidator::Add(const std::string& table, int row, const std::string& column,
                         const std::string& message)
{
    m_out.push_back({table, row, column, message});
}

// Clearing first lets one validator run again. CheckLoading goes first because it alone captures
// the log: what a table's loading logs during a later check would not reach the list. The result
// is a copy, so a later run does not change it.
std::vector<TableValidator::Violation> TableValidator::Run()
{
    m_out.clear();
    CheckLoading();
    CheckHeroes();
    CheckDrops();
    CheckPlayerLevels();
    CheckUnits();
    CheckGuidesAndUnlocks();
    CheckTasks();
    CheckRangesAndRewards();
    CheckBoosts();
    CheckDomains();
    CheckTextDomains();
    return m_out;
}

void TableValidator::CheckLoading()
{
    bool wasClosed = OVDebug::IsCloseDebug();
    // Debug output is switched on so that loading messages can reach the capture, and the old
    // setting is put back at the end. An early return added in between would have to restore it
    // too.
    OVDebug::SetCloseDebug(false);
    auto& db = DBConfigManager::Instance();
    {
        // The table of tables comes first, since it gives the other tables their paths. The inner
        // block ends this capture before the next ones begin.
        engine::LogCapture capture;
        db.cfgTextAssetMgr();
        for (const auto& line : capture.Lines())
        {
            if (line.level != engine::LogLevel::Info)
            {
                Add("TextAsset", -1, "", line.text);
            }
        }
    }
    if (db.cfgTextAssetMgr().RecordCount() == 0)
    {
        Add("TextAsset", -1, "", "the table of tables NewConfigs/TextAsset is missing or empty");
    }
    else
    {
        CheckColumns("TextAsset", db.cfgTextAssetMgr());
    }
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        std::string stem = DBConfigManager::TableStem(id);
        std::string path = db.GetResourcePath(id);
        // Without a path there is nothing to fetch, so the table gets this one message and skips
        // the checks below.
        if (path.empty())
        {
            Add("TextAsset", -1, "FilePath",
                "no row for table id " + std::to_string(static_cast<int>(id)) + " (" + stem + ")");
            continue;
        }
        engine::LogCapture capture;
        IConfigManager* manager = db.GetConfigById(id);
        // A broken cell is read as a default and only logged, so the log is where such cells show.
        // Each line that is not plain information becomes a violation of this table.
        for (const auto& line : capture.Lines())
        {
            if (line.level != engine::LogLevel::Info)
            {
                Add(stem, -1, "", line.text);
            }
        }
        if (manager && manager->RecordCount() == 0)
        {
            Add(stem, -1, "", "no records (resource " + path + ")");
        }
        if (manager)
        {
            CheckColumns(stem, *manager);
        }
    }
    OVDebug::SetCloseDebug(wasClosed);
}

void TableValidator::CheckColumns(const std::string& table, const IConfigManager& manager)
{
    const auto& title = manager.Columns();
    // Without a title every column would be listed as missing, so nothing is compared.
    if (title.empty())
    {
        return;
    }
    // A column the record reads but the title lacks is read silently as 0 or empty in every row.
    for (const auto& column : manager.RecordColumns())
    {
        if (std::find(title.begin(), title.end(), column.name) == title.end())
        {
            Add(table, -1, column.name,
                std::string("missing from the title line; every row reads it as ") +
                    (column.kind == TabFieldKind::String ? "an empty text" : "0"));
        }
    }
}

namespace {

// The values each numeric column may hold: what the rules that read it can play (a lap of a
// thousandth of a second never ends a frame's worth of laps; a 1e9 offline share pays a billion
// times the income). Columns a later check reads as text (ranges, lists) are checked there.
struct Domain
{
    const char* table;
    const char* column;
    double low, high;
};
constexpr double kBig = 2147483647.0;
// The table name must equal what DBConfigManager::TableStem gives, and the column the record's
// column name. A table name that matches no stem leaves its line unused without a message, while
// an unknown column is reported for each row. Both bounds are included.
constexpr Domain kDomains[] = {
    {"CoinUnits", "id", 0, 66},
    {"DropHeromain", "id", 1, 50},
    {"EquipmentInfomain", "equip_type", 1, 2},
    {"EquipmentInfomain", "equip_value", 0.001, 0.5},
    {"EquipmentInfomain", "equip_price", 0.001, 999999},
    {"EquipmentInfomain", "equip_price_unit", 0, 5},
    {"EquipmentInfomain", "equip_level", 1, 10},
    {"FreeBonus", "type", 1, kBig},
    {"FreeBuyHeromain", "hero_level", 1, 50},
    {"FreeBuyHeromain", "free_hero_level", 1, 50},
    {"FreeUpgrade", "differ_level", 0, 10},
    {"FreeUpgrade", "added_level", 1, 5},
    {"FreeUpgrade", "rate", 0, 100},
    {"GainBuffmain", "buff_type", 1, 3},
    {"GainBuffmain", "buff_level", 1, 20},
    {"GainBuffmain", "buff_value", 0.001, 1},
    {"GainBuffmain", "buff_cost_level", 1, 50},
    {"GainBuffmain", "buff_cost_num", 1, 16},
    {"GuideHelp", "guide_step", 1, 100},
    {"GuideHelp", "guide_type", 1, 5},
    {"HeroAttributemain", "hero_circle_time", 1, 120},
    {"HeroAttributemain", "profit_per_sec", 0.001, 999999},
    {"HeroAttributemain", "profit_per_sec_unit", 0, 20},
    {"HeroAttributemain", "merge_exp", 0, 1000000},
    {"HeroAttributemain", "hero_price", 0.001, 999999},
    {"HeroAttributemain", "hero_price_unit", 0, 13},
    {"HeroAttributemain", "hero_price_coefficient", 1, 2},
    {"HeroAttributemain", "can_buy_hero_level", 1, 50},
    {"HeroAttributemain", "diamond_buy_level", 1, 50},
    {"HeroAttributemain", "hero_price_diamond", 1, 100000},
    {"OfflineReward", "min_time", 0, 24},
    {"OfflineReward", "max_time", 0, 24},
    {"OfflineReward", "revenue_multiple", 0, 100},
    {"Park", "number", 1, 16},
    {"RechargeConfig", "diamond", 0, 1000000},
    {"RechargeConfig", "off", 0, 99},
    {"RechargeConfig", "time", 0, 168},
    {"Sharemain", "share_reward", 0, 100},
    {"ShopBuyHeromain", "gold_buymax_level", 1, 50},
    {"ShopBuyHeromain", "free_hero_level", 1, 50},
    {"SpeedUpReward", "num", 1, 12},
    {"SystemUnlock", "user_level", 0, 60},
    {"SystemUnlock", "hero_level", 0, 50},
    {"Task", "task_type", 1, 4},
    {"Task", "accept_level", 0, 60},
    {"TimePrice", "time_hour", 1, 24},
    {"TimePrice", "time_type", 1, 2},
    {"TimePrice", "diamond_price", 1, 100000},
    {"TimePrice", "diamond_increase", 0, 100},
    {"Turntable", "reward_num", 1, kBig},
    {"UserLevel", "level_up_exp", 0, 1e15},
    {"UserLevel", "max_plane_num", 1, 16},
    {"UserLevel", "max_plane_in_run", 1, 16},
    {"UserLevel", "reward_gold", 0, 999999},
    {"UserLevel", "level_up_reward_units", 0, 20},
    {"UserLevel", "reward_diamond", 0, 1000},
};

// Stream output keeps messages short, with six significant digits: 0.001 stays 0.001, where
// std::to_string would give 0.001000, and 2147483647 is shown as 2.14748e+09.
std::string Number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// What each text column may hold. Shown texts are one line of printable characters (a tab or a
// line break in a cell shifts every later column of its row); asset names and scene paths are
// names under the game's resources, so nothing in a table reaches outside them. Columns a later
// check reads as numbers (ranges, lists, rewards) are checked there, the unit suffixes too.
enum class TextKind
{
    Shown,    // a text a player reads: 1 to `length` characters
    ShownOpt, // the same, or empty
    Asset,    // a resource name: letters, digits, '_', '-', '.', '/' parts; "0" or empty for none
    AssetReq, // the same, never none
    Choice,   // one of `choices`, separated by '|'
};
struct TextDomain
{
    const char* table;
    const char* column;
    TextKind kind;
    // Counts characters for shown texts and bytes for resource names; a choice does not use it.
    size_t length;
    const char* choices;
};
constexpr TextDomain kTextDomains[] = {
    {"EquipmentInfomain", "equip_name", TextKind::Shown, 40, ""},
    {"GainBuffmain", "buff_name", TextKind::Shown, 40, ""},
    {"GainBuffmain", "picture_name", TextKind::AssetReq, 128, ""},
    {"GuideHelp", "button_pos", TextKind::Asset, 200, ""},
    {"GuideHelp", "image_path", TextKind::Asset, 128, ""},
    {"GuideHelp", "content_text", TextKind::Shown, 200, ""},
    {"HeroAttributemain", "hero_name", TextKind::Shown, 24, ""},
    {"HeroAttributemain", "hero_pic", TextKind::AssetReq, 128, ""},
    {"RankName", "name", TextKind::Shown, 16, ""},
    {"RankName", "last_name", TextKind::Shown, 16, ""},
    {"RechargeConfig", "product_type", TextKind::Choice, 0, "diamond|video"},
    {"RechargeConfig", "picture", TextKind::AssetReq, 128, ""},
    {"RechargeConfig", "level_up_reward_units", TextKind::ShownOpt, 40, ""},
    {"SystemUnlock", "system_name", TextKind::Shown, 24, ""},
    {"SystemUnlock", "image_path", TextKind::Asset, 128, ""},
    {"Task", "task_name", TextKind::Shown, 40, ""},
    {"Task", "task_desc", TextKind::Shown, 80, ""},
    {"TextAsset", "FilePath", TextKind::AssetReq, 128, ""},
    {"TimePrice", "time_pic", TextKind::AssetReq, 128, ""},
    {"Turntable", "reward_name", TextKind::Shown, 24, ""},
};

// Empty when `text` fits its domain, else what is wrong with it.
std::string TextProblem(const TextDomain& d, const std::string& text)
{
    // A choice is settled here, since neither the length nor the character rules apply to it. The
    // match is exact, so Video and an empty text both fail for diamond|video.
    if (d.kind == TextKind::Choice)
    {
        std::string choices = d.choices;
        std::stringstream list(choices);
        for (std::string choice; std::getline(list, choice, '|');)
        {
            if (text == choice)
            {
                return {};
            }
        }
        for (char& c : choices)
        {
            c = c == '|' ? ',' : c;
        }
        return "'" + text + "' is not one of " + choices;
    }
    bool shown = d.kind == TextKind::Shown || d.kind == TextKind::ShownOpt;
    // In the resource columns "0" stands for none, so AssetReq refuses it and Asset accepts it. A
    // shown text of "0" is an ordinary one-character text and goes on to the checks below.
    if (text.empty() || (!shown && text == "0"))
    {
        return d.kind == TextKind::Shown || d.kind == TextKind::AssetReq ? "must not be empty" : "";
    }
    // A UTF-8 character takes at most 4 bytes, so 24 characters fit in 96 bytes. The byte test is
    // needed beside the character count because a text of stray continuation bytes would count as
    // 0 characters at any size. Resource names are counted in bytes.
    if (text.size() > d.length * (shown ? 4 : 1) || (shown && Utf8Length(text) > d.length))
    {
        return "longer than " + std::to_string(d.length) + " characters";
    }
    // The bytes must be unsigned: as signed values, those of non-ASCII characters would be
    // negative, fall below 0x20 and count as control characters. std::isalnum is not defined for
    // such values either.
    for (unsigned char c : text)
    {
        if (c < 0x20 || c == 0x7f)
        {
            return "holds a control character";
        }
        if (!shown && !(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/'))
        {
            return "'" + text + "' is not a resource name (letters, digits, '_', '-', '.', '/')";
        }
    }
    // Refuses an absolute path and two dots anywhere, so icons/../x fails and so does a..b.
    if (!shown && (text.front() == '/' || text.find("..") != std::string::npos))
    {
        return "'" + text + "' reaches outside the game's resources";
    }
    return {};
}

} // namespace

void TableValidator::CheckTextDomains()
{
    auto& db = DBConfigManager::Instance();
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        std::string stem = DBConfigManager::TableStem(id);
        IConfigManager* manager = db.GetConfigById(id);
        if (!manager)
        {
            continue;
        }
        nlohmann::json rows;
        for (const auto& d : kTextDomains)
        {
            if (stem != d.table)
            {
                continue;
            }
            // The JSON form is built once per table, and only if a domain names it. ToJson gives
            // an array even for an empty table, so null can only mean not built yet.
            if (rows.is_null())
            {
                rows = manager->ToJson();
            }
            for (size_t i = 0; i < rows.size(); ++i)
            {
                // A column missing from the record becomes a null cell and is then reported as not
                // a text. The contains test also keeps operator[] from adding the column to the
                // row.
                const auto& cell = rows[i].contains(d.column) ? rows[i][d.column] : nlohmann::json();
                std::string problem =
                    cell.is_string() ? TextProblem(d, cell.get<std::string>()) : "is not a text";
                if (!problem.empty())
                {
                    Add(stem, static_cast<int>(i), d.column, problem);
                }
            }
        }
    }
}

// Runs after the checks that know each table, so a cell can be reported twice: a merge_exp of -5
// is refused by CheckHeroes and again here.
void TableValidator::CheckDomains()
{
    auto& db = DBConfigManager::Instance();
    for (EDBConfig_Item id : DBConfigManager::AllTables())
    {
        std::string stem = DBConfigManager::TableStem(id);
        IConfigManager* manager = db.GetConfigById(id);
        if (!manager)
        {
            continue;
        }
        nlohmann::json rows = manager->ToJson();
        for (const auto& d : kDomains)
        {
            if (stem != d.table)
            {
                continue;
            }
            for (size_t i = 0; i < rows.size(); ++i)
            {
                const auto& cell = rows[i].contains(d.column) ? rows[i][d.column] : nlohmann::json();
                // A cell that is no number becomes NaN, which fails both comparisons, and the
                // negated test below catches it. Asking for value < d.low || value > d.high
                // instead would let it pass.
                double value = cell.is_number() ? cell.get<double>() : std::nan("");
                if (!(value >= d.low && value <= d.high))
                {
                    Add(stem, static_cast<int>(i), d.column,
                        (cell.is_number() ? Number(value) : cell.dump()) + " is outside " + Number(d.low) +
                            " to " + Number(d.high));
                }
            }
        }
    }
}

// A vehicle level is the id of a HeroAttributemain row. Other tables are checked through this
// lookup, so a gap in the ids also shows wherever the missing level is named.
bool TableValidator::HeroExists(int level)
{
    return DBConfigManager::Instance().cfgHeroAttributemainMgr().Has(level);
}

void TableValidator::CheckHeroes()
{
    const auto& heroes = DBConfigManager::Instance().cfgHeroAttributemainMgr().list;
    std::set<std::string> names;
    double lastPrice = 0, lastIncome = 0;
    for (size_t i = 0; i < heroes.size(); ++i)
    {
        const auto& h = *heroes[i];
        int row = static_cast<int>(i);
        const char* t = "HeroAttributemain";
        // EconomySimulation sizes its arrays by the last row's id and indexes them by each id,
        // which needs this order.
        if (h.id != row + 1)
        {
            Add(t, row, "id", "levels must run 1, 2, 3, ... in order; found " + std::to_string(h.id));
        }
        if (h.hero_name.empty() || !names.insert(h.hero_name).second)
        {
            Add(t, row, "hero_name",
                "empty or repeated name '" + h.hero_name + "' (it keys the saved price)");
        }
        if (h.hero_pic.empty())
        {
            Add(t, row, "hero_pic", "empty picture name");
        }
        if (!(h.hero_circle_time > 0))
        {
            Add(t, row, "hero_circle_time", "lap time must be above 0");
        }
        using namespace Com::Orvane::Scripts::Module::Economy;
        double price = Approximate(TablePriceMillionths(h.hero_price, h.hero_price_unit)) / 1e6;
        double income = TableIncomeRate(h.profit_per_sec, h.profit_per_sec_unit);
        // The price is converted as in EconomySimulation. The limit 9.2e18 lies just under 2^63,
        // about 9.22e18. The negated form also reports NaN, which price < 1 would miss.
        if (!(price >= 1) || price > 9.2e18)
        {
            Add(t, row, "hero_price", "price must be at least 1 and fit a 64-bit integer at cache fill");
        }
        if (!(income > lastIncome) || income > 9.2e18)
        {
            Add(t, row, "profit_per_sec", "income per second must grow with the level and fit 64 bits");
        }
        if (!(price > lastPrice))
        {
            Add(t, row, "hero_price", "price must grow with the level");
        }
        // Each row is compared with the one before it, whether or not that one passed: with prices
        // 100, 900, 300 the third row is reported even if 900 is the slip.
        lastPrice = price;
        lastIncome = income;
        // Each purchase multiplies the price by this: 1.1 turns 100 into 110. The value 1, which
        // kDomains still accepts, would keep the price flat and is refused here.
        if (!(h.hero_price_coefficient > 1.0f) || h.hero_price_coefficient > 2.0f)
        {
            Add(t, row, "hero_price_coefficient", "growth per purchase must be above 1 and at most 2");
        }
        if (h.merge_exp <= 0)
        {
            Add(t, row, "merge_exp", "a merge must give experience");
        }
        // Level 5 may name 3 but not 6. EconomySimulation considers levels from 1 up to this
        // number and reads a price for each of them, so it must stay within the existing ids.
        if (h.can_buy_hero_level < 1 || h.can_buy_hero_level > h.id || !HeroExists(h.can_buy_hero_level))
        {
            Add(t, row, "can_buy_hero_level", "must name an existing level not above this one");
        }
        if (h.diamond_buy_level < h.can_buy_hero_level || h.diamond_buy_level > h.id ||
            !HeroExists(h.diamond_buy_level))
        {
            Add(t, row, "diamond_buy_level",
                "must name an existing level from can_buy_hero_level up to this one");
        }
        if (h.hero_price_diamond <= 0)
        {
            Add(t, row, "hero_price_diamond", "diamond price must be above 0");
        }
    }
    // A merge turns two equal vehicles into one of the next level, so with a single level nothing
    // could be merged.
    if (heroes.size() < 2)
    {
        Add("HeroAttributemain", -1, "", "at least two vehicle levels are needed");
    }
}

void TableValidator::CheckDrops()
{
    auto& db = DBConfigManager::Instance();
    struct DropTable
    {
        const char* name;
        const char* levelColumn;
        const char* weightColumn;
    };
    // Shared by the two drop tables, which differ only in the names the messages show. Levels and
    // weights are two lists split at '#' and paired by position.
    auto check = [&](const DropTable& table, int row, const std::string& levels, const std::string& weights) {
        auto lv = StringUtils::Split(levels, "#");
        auto wt = StringUtils::Split(weights, "#");
        // With lists of different lengths the pairs are unknown, and the loop below would read
        // past the end of a shorter weight list, so the row is left after one message.
        if (lv.size() != wt.size())
        {
            Add(table.name, row, table.weightColumn,
                "needs one weight per level of " + std::string(table.levelColumn));
            return;
        }
        int sum = 0;
        for (size_t i = 0; i < lv.size(); ++i)
        {
            int level = 0, weight = 0;
            if (!ToInt(lv[i], level) || !HeroExists(level))
            {
                Add(table.name, row, table.levelColumn, "'" + lv[i] + "' is not an existing vehicle level");
            }
            if (!ToInt(wt[i], weight) || weight <= 0)
            {
                Add(table.name, row, table.weightColumn, "'" + wt[i] + "' is not a positive weight");
            }
            sum += weight;
        }
        // The box draw takes a number from 1 to 100. In EconomySimulation, a sum of 90 would leave
        // draws 90 to 100 without a match and hand them to the first level. Weights refused above
        // still count in the sum, so such a row can get two messages.
        if (sum != 100)
        {
            Add(table.name, row, table.weightColumn, "weights sum to " + std::to_string(sum) + ", not 100");
        }
    };
    const auto& normal = db.cfgDropHeromainMgr();
    const auto& high = db.cfgHighDropHeromainMgr();
    for (size_t i = 0; i < normal.list.size(); ++i)
    {
        check({"DropHeromain", "fall_lv", "probability"}, static_cast<int>(i), normal.list[i]->fall_lv,
              normal.list[i]->probability);
    }
    for (size_t i = 0; i < high.list.size(); ++i)
    {
        check({"HighDropHeromain", "drophero_level", "random"}, static_cast<int>(i),
              high.list[i]->drophero_level, high.list[i]->random);
    }
    // EconomySimulation looks up the drop row by the highest level reached, and a missing row
    // means that the box gives nothing. The messages carry row -1, since there is no row to name.
    for (const auto& h : db.cfgHeroAttributemainMgr().list)
    {
        if (!normal.Has(h->id))
        {
            Add("DropHeromain", -1, "id", "no row for unlockable level " + std::to_string(h->id));
        }
        if (!high.Has(h->id))
        {
            Add("HighDropHeromain", -1, "id", "no row for unlockable level " + std::to_string(h->id));
        }
    }
    const auto& shop = db.cfgShopBuyHeromainMgr();
    for (size_t i = 0; i < shop.list.size(); ++i)
    {
        if (!HeroExists(shop.list[i]->id) || !HeroExists(shop.list[i]->gold_buymax_level))
        {
            Add("ShopBuyHeromain", static_cast<int>(i), "gold_buymax_level",
                "names a level that does not exist");
        }
    }
    const auto& freeBuy = db.cfgFreeBuyHeromainMgr();
    for (size_t i = 0; i < freeBuy.list.size(); ++i)
    {
        if (!HeroExists(freeBuy.list[i]->hero_level) || !HeroExists(freeBuy.list[i]->free_hero_level))
        {
            Add("FreeBuyHeromain", static_cast<int>(i), "free_hero_level",
                "names a level that does not exist");
        }
    }
}

void TableValidator::CheckPlayerLevels()
{
    auto& db = DBConfigManager::Instance();
    const auto& levels = db.cfgUserLevelMgr().list;
    int diamondLevels = 0;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const auto& l = *levels[i];
        int row = static_cast<int>(i);
        if (l.id != row + 1)
        {
            Add("UserLevel", row, "id", "levels must run 1, 2, 3, ... in order (row k is level k)");
        }
        if (i > 0 && l.level_up_exp <= levels[i - 1]->level_up_exp)
        {
            Add("UserLevel", row, "level_up_exp", "experience thresholds must grow");
        }
        if (i > 0 && (l.max_plane_num < levels[i - 1]->max_plane_num ||
                      l.max_plane_in_run < levels[i - 1]->max_plane_in_run))
        {
            Add("UserLevel", row, "max_plane_num", "capacities must not shrink with the level");
        }
        // EconomySimulation takes the earning vehicles from those on the apron, so a track larger
        // than the apron could never be full.
        if (l.max_plane_in_run < 1 || l.max_plane_in_run > l.max_plane_num)
        {
            Add("UserLevel", row, "max_plane_in_run",
                "track capacity must be from 1 up to the apron capacity");
        }
        diamondLevels += l.reward_diamond != 0 ? 1 : 0;
        const CfgPark* park = db.cfgParkMgr().GetConfig(l.id);
        // Park may end before the last player level: if its last row is 20, level 21 needs no row
        // of its own, but a missing 7 is reported. The empty test guards back().
        if (!park && !db.cfgParkMgr().list.empty() && l.id <= db.cfgParkMgr().list.back()->id)
        {
            Add("Park", -1, "id", "no apron layout for player level " + std::to_string(l.id));
        }
        // Slots are separated by one three-byte UTF-8 character, not by an ASCII sign. More slots
        // than max_plane_num are allowed, fewer are not.
        if (park && static_cast<int>(StringUtils::Split(park->type, "\xE4\xB8\xA8").size()) < l.max_plane_num)
        {
            Add("Park", -1, "type",
                "level " + std::to_string(l.id) + " lays out fewer slots than max_plane_num");
        }
    }
    if (levels.size() < 60)
    {
        Add("UserLevel", -1, "",
            "the player level is kept up to 60; only " + std::to_string(levels.size()) + " rows");
    }
    if (diamondLevels % 3 != 0)
    {
        Add("UserLevel", -1, "reward_diamond",
            std::to_string(diamondLevels) +
                " diamond milestones; the level bar shows them in groups of three");
    }
    const auto& parks = db.cfgParkMgr().list;
    for (size_t i = 0; i < parks.size(); ++i)
    {
        std::vector<std::array<float, 3>> points;
        for (const auto& entry : StringUtils::Split(parks[i]->type, "\xE4\xB8\xA8"))
        {
            auto xyz = StringUtils::Split(entry, ",");
            std::array<float, 3> p{};
            bool ok = xyz.size() == 3;
            // ok starts false when the number of parts is wrong, so xyz is never read past its
            // end, and the first bad number ends the loop.
            for (size_t k = 0; ok && k < 3; ++k)
            {
                ok = TabFile::ParseFloat(xyz[k], p[k]);
            }
            if (!ok)
            {
                Add("Park", static_cast<int>(i), "type", "slot '" + entry + "' is not three numbers x,y,z");
                continue;
            }
            // Only earlier slots are compared, so each pair is tested once. Height does not count:
            // offsets of 1.5 in x and 2 in z give a distance of exactly 2.5, which is accepted
            // whatever y is.
            for (const auto& q : points)
            {
                // A slot is scaled 1.3; slots closer than 2.5 units overlap.
                if (std::hypot(p[0] - q[0], p[2] - q[2]) < 2.5f)
                {
                    Add("Park", static_cast<int>(i), "type", "slot '" + entry + "' overlaps another slot");
                }
            }
            points.push_back(p);
        }
        if (parks[i]->number != static_cast<int>(points.size()))
        {
            Add("Park", static_cast<int>(i), "number", "does not match the number of positions");
        }
    }
}

void TableValidator::CheckUnits()
{
    const auto& units = DBConfigManager::Instance().cfgCoinUnitsMgr();
    std::set<std::string> seen;
    for (int k = 1; k <= 60; ++k)
    {
        const CfgCoinUnits* u = units.GetConfig(k);
        if (!u)
        {
            Add("CoinUnits", -1, "id", "no unit for 1000^" + std::to_string(k));
            continue;
        }
        // The length is counted in characters, so a suffix of two non-ASCII characters fits. A
        // suffix refused for its length is not inserted, and of two equal ones the later is
        // reported.
        if (u->metering.empty() || Utf8Length(u->metering) > 2 || !seen.insert(u->metering).second)
        {
            Add("CoinUnits", k, "metering",
                "suffix '" + u->metering + "' must be 1 or 2 characters and unique");
        }
    }
}

void TableValidator::CheckGuidesAndUnlocks()
{
    auto& db = DBConfigManager::Instance();
    const auto& guide = db.cfgGuideHelpMgr().list;
    std::map<int, std::map<int, int>> steps; // guide -> step -> type
    for (size_t i = 0; i < guide.size(); ++i)
    {
        const auto& g = *guide[i];
        // emplace keeps the first row of a repeated step, so the kind tests on needs below use the
        // kind of that first row.
        if (!steps[g.guide_id].emplace(g.guide_step, g.guide_type).second)
        {
            Add("GuideHelp", static_cast<int>(i), "guide_step",
                "step repeated in guide " + std::to_string(g.guide_id));
        }
        if (g.guide_type < 1 || g.guide_type > 5)
        {
            Add("GuideHelp", static_cast<int>(i), "guide_type", "kind must be 1 to 5");
        }
        if ((g.guide_type == 2 || g.guide_type == 5) && g.button_pos == "0")
        {
            Add("GuideHelp", static_cast<int>(i), "button_pos", "a button or unlock step needs a target");
        }
    }
    struct Need
    {
        int guide, step, type; // type 0: any kind
    };
    // The entry {10000, 6, 4} asks for step 6 of guide 10000 with kind 4, while {10000, 1, 0} asks
    // only for the step itself. Steps beyond this list are allowed.
    const Need needs[] = {{10000, 1, 0},  {10000, 2, 0},  {10000, 3, 0},  {10000, 4, 0}, {10000, 5, 0},
                          {10000, 6, 4},  {10000, 7, 0},  {10000, 8, 4},  {10000, 9, 0}, {10000, 10, 0},
                          {10000, 11, 3}, {10000, 12, 4}, {10000, 13, 4}, {10001, 3, 2}, {10002, 1, 1},
                          {10002, 2, 3},  {10002, 3, 0}};
    for (const auto& n : needs)
    {
        // Indexing with [] creates an empty guide if it has no rows, and find then reports each of
        // its needed steps as missing. The guide counts as present from here on, so the unlock
        // check below does not report it again.
        auto it = steps[n.guide].find(n.step);
        if (it == steps[n.guide].end())
        {
            Add("GuideHelp", -1, "guide_step",
                "guide " + std::to_string(n.guide) + " has no step " + std::to_string(n.step));
        }
        else if (n.type && it->second != n.type)
        {
            Add("GuideHelp", -1, "guide_type",
                "guide " + std::to_string(n.guide) + " step " + std::to_string(n.step) + " must be of kind " +
                    std::to_string(n.type));
        }
    }
    const auto& unlocks = db.cfgSystemUnlockMgr().list;
    std::set<int> heroLevels;
    bool firstGuide = false;
    for (size_t i = 0; i < unlocks.size(); ++i)
    {
        const auto& u = *unlocks[i];
        int row = static_cast<int>(i);
        if (u.hero_level != 0 && !HeroExists(u.hero_level))
        {
            Add("SystemUnlock", row, "hero_level",
                "level " + std::to_string(u.hero_level) + " does not exist");
        }
        if (u.guide_id != 0 && !steps.count(u.guide_id))
        {
            Add("SystemUnlock", row, "guide_id", "guide " + std::to_string(u.guide_id) + " has no steps");
        }
        if (u.type < 0 || u.type > 5)
        {
            Add("SystemUnlock", row, "type", "feature group must be 0 to 5");
        }
        // Only the first row of a level is unlocked on reaching it.
        if (!heroLevels.insert(u.hero_level).second)
        {
            Add("SystemUnlock", row, "hero_level", "another row already unlocks at this level");
        }
        firstGuide = firstGuide || (u.hero_level == 0 && u.guide_id == 10000);
    }
    if (!firstGuide)
    {
        Add("SystemUnlock", -1, "guide_id", "no row with hero_level 0 starts the first guide 10000");
    }
    for (int id : {1, 2, 3, 5, 6, 7, 8, 10, 12})
    {
        if (!db.cfgSystemUnlockMgr().Has(id))
        {
            Add("SystemUnlock", -1, "id", "feature button " + std::to_string(id) + " is never unlocked");
        }
    }
}

void TableValidator::CheckTasks()
{
    const auto& tasks = DBConfigManager::Instance().cfgTaskMgr().list;
    // The task window reads task n from row n - 1.
    for (int id = 1; id <= 125; ++id)
    {
        // The size is tested first so that a short table is reported instead of read past its end.
        // One row left out shifts all later ones: without task 10, row 10 holds task 11, and rows
        // 10 to 125 are each reported.
        if (static_cast<int>(tasks.size()) < id || tasks[static_cast<size_t>(id - 1)]->ID != id)
        {
            Add("Task", id - 1, "ID", "row " + std::to_string(id) + " must hold task " + std::to_string(id));
        }
    }
    std::set<int> closedLevels;
    int previousFront = -1;
    for (size_t i = 0; i < tasks.size(); ++i)
    {
        const auto& t = *tasks[i];
        int row = static_cast<int>(i);
        auto award = StringUtils::Split(t.comm_award, "|");
        int awardId = 0, awardNum = 0;
        if (award.size() != 2 || !ToInt(award[0], awardId) || !ToInt(award[1], awardNum) || awardId < 1 ||
            awardId > 3 || awardNum <= 0)
        {
            Add("Task", row, "comm_award",
                "'" + t.comm_award + "' is not an award id 1 to 3, '|' and an amount");
        }
        auto condition = StringUtils::Split(t.complete_condition, "|");
        int count = 0;
        // The last part holds the count, so 4|20 gives 20 and a plain 20 works too. If it is not a
        // whole number, the part before a '.' is tried, and 20.0 gives 20.
        if (!ToInt(condition.back(), count) && !ToInt(StringUtils::Split(condition.back(), ".")[0], count))
        {
            Add("Task", row, "complete_condition", "'" + t.complete_condition + "' has no count");
        }
        if (t.ID >= 3 && t.ID <= 63)
        {
            int front = 0;
            if (condition.size() != 2 || !ToInt(condition[0], front) || !HeroExists(front))
            {
                Add("Task", row, "complete_condition",
                    "a career task needs an existing vehicle level, '|' and a count");
                continue;
            }
            // A level is closed once another follows it. For levels 4, 4, 5, 4 the change to 5
            // closes 4, and the last row is reported as it returns to a closed level.
            if (front != previousFront && closedLevels.count(front))
            {
                Add("Task", row, "complete_condition",
                    "tasks of level " + std::to_string(front) + " are not consecutive");
            }
            if (front != previousFront && previousFront >= 0)
            {
                closedLevels.insert(previousFront);
            }
            previousFront = front;
            if (t.task_subtype == 16)
            {
                Add("Task", row, "task_subtype", "16 is the rank chain's subtype");
            }
        }
        if (t.ID >= 116 && t.ID <= 125 && (t.task_subtype != 16 || awardId != 3))
        {
            Add("Task", row, "task_subtype",
                "rank tasks have subtype 16 and award an achievement level (3|n)");
        }
    }
}

void TableValidator::CheckRangesAndRewards()
{
    auto& db = DBConfigManager::Instance();
    const auto& wheel = db.cfgTurntableMgr().list;
    std::vector<std::pair<int, std::pair<int, int>>> normal, special;
    for (size_t i = 0; i < wheel.size(); ++i)
    {
        int row = static_cast<int>(i);
        int lo = 0, hi = 0;
        if (ParseRange(wheel[i]->weight_normal, lo, hi))
        {
            normal.push_back({row, {lo, hi}});
        }
        else
        {
            Add("Turntable", row, "weight_normal", "'" + wheel[i]->weight_normal + "' is not low,high");
        }
        if (ParseRange(wheel[i]->weight_special, lo, hi))
        {
            special.push_back({row, {lo, hi}});
        }
        else
        {
            Add("Turntable", row, "weight_special", "'" + wheel[i]->weight_special + "' is not low,high");
        }
        if (auto problem = RewardProblem(wheel[i]->reward_type, wheel[i]->reward_num, 5); !problem.empty())
        {
            Add("Turntable", row, "reward_num", problem);
        }
    }
    // Each list must cover the 10000 values from 0 to 9999 exactly once, so a range of 0,499
    // stands for 5 percent. The two lists are independent of each other.
    CheckTiling(normal, 0, 9999,
                [&](int row, const std::string& m) { Add("Turntable", row, "weight_normal", m); });
    CheckTiling(special, 0, 9999,
                [&](int row, const std::string& m) { Add("Turntable", row, "weight_special", m); });

    const auto& bonus = db.cfgFreeBonusMgr().list;
    std::vector<std::pair<int, std::pair<int, int>>> draws;
    for (size_t i = 0; i < bonus.size(); ++i)
    {
        int lo = 0, hi = 0;
        if (!ParseRange(bonus[i]->probability, lo, hi))
        {
            Add("FreeBonus", static_cast<int>(i), "probability",
                "'" + bonus[i]->probability + "' is not low,high");
            continue;
        }
        draws.push_back({static_cast<int>(i), {lo, hi}});
        const CfgGoods* goods = db.cfgGoodsMgr().GetConfig(bonus[i]->type);
        if (!goods)
        {
            Add("FreeBonus", static_cast<int>(i), "type", "no Goods row " + std::to_string(bonus[i]->type));
        }
    }
    if (!bonus.empty())
    {
        // Unlike the wheel's, this end is not fixed: it is the high bound of the last row in table
        // order. Rows 51,100 and then 1,50 set the end to 50, so they are reported as ending at
        // 100 instead of 50, although they tile 1 to 100.
        int lo = 0, last = 0;
        ParseRange(bonus.back()->probability, lo, last);
        // The gift draw takes 1 up to the last row's high bound minus one.
        CheckTiling(draws, 1, last,
                    [&](int row, const std::string& m) { Add("FreeBonus", row, "probability", m); });
    }
    const auto& goods = db.cfgGoodsMgr().list;
    for (size_t i = 0; i < goods.size(); ++i)
    {
        // In Goods, max_plane_num is read as the reward kind and level_up_exp as the amount. A row
        // with 1 and 300 is refused, as kind 1 takes at most 12 hours.
        if (auto problem = RewardProblem(goods[i]->max_plane_num, goods[i]->level_up_exp, 7);
            !problem.empty())
        {
            Add("Goods", static_cast<int>(i), "level_up_exp", problem);
        }
    }
    const auto& offline = db.cfgOfflineRewardMgr().list;
    for (size_t i = 0; i < offline.size(); ++i)
    {
        // An empty band such as 2 to 2 is refused. Bands are tested one by one, not against each
        // other.
        if (offline[i]->min_time < 0 || offline[i]->min_time >= offline[i]->max_time ||
            offline[i]->revenue_multiple < 0)
        {
            Add("OfflineReward", static_cast<int>(i), "max_time", "a band needs 0 <= min_time < max_time");
        }
    }
    if (db.cfgSpeedUpRewardMgr().list.size() != 3)
    {
        Add("SpeedUpReward", -1, "", "the speed-up window has exactly three phases");
    }
    const auto& phases = db.cfgSpeedUpRewardMgr().list;
    for (size_t i = 0; i < phases.size(); ++i)
    {
        // The window pays every phase in hours of income, whatever icon the kind shows.
        if (phases[i]->type != 1)
        {
            Add("SpeedUpReward", static_cast<int>(i), "type", "a phase pays hours of income: kind 1");
        }
        else if (auto problem = RewardProblem(1, phases[i]->num, 7); !problem.empty())
        {
            Add("SpeedUpReward", static_cast<int>(i), "num", problem);
        }
    }
    const auto& names = db.cfgRankNameMgr().list;
    std::set<std::string> first, last;
    // The sets hold each name once and empty names are skipped, so 50 rows with 39 different first
    // names fail.
    for (const auto& n : names)
    {
        if (!n->name.empty())
        {
            first.insert(n->name);
        }
        if (!n->last_name.empty())
        {
            last.insert(n->last_name);
        }
    }
    if (first.size() < 40 || last.size() < 40)
    {
        Add("RankName", -1, "name", "needs at least 40 distinct first and 40 distinct last names");
    }
    bool diamondOffer = false;
    const auto& offers = db.cfgRechargeConfigMgr().list;
    for (size_t i = 0; i < offers.size(); ++i)
    {
        const auto& r = offers[i];
        diamondOffer = diamondOffer || (r->product_type == "diamond" && r->diamond > 0);
        // An offer's rewards: "kind,amount" parts joined by '|'.
        for (const auto& part : StringUtils::Split(r->reward_prop1, "|", true))
        {
            auto pair = StringUtils::Split(part, ",");
            int kind = 0, amount = 0;
            // The size test guards the two conversions, and only a pair that converts reaches the
            // range check. The text 1,5|5,100 stands for 5 hours of income and 100 diamonds, both
            // within range.
            std::string problem = pair.size() == 2 && ToInt(pair[0], kind) && ToInt(pair[1], amount)
                                      ? RewardProblem(kind, amount, 7)
                                      : "'" + part + "' is not kind,amount";
            if (!problem.empty())
            {
                Add("RechargeConfig", static_cast<int>(i), "reward_prop1", problem);
            }
        }
    }
    if (!diamondOffer)
    {
        Add("RechargeConfig", -1, "product_type", "no diamond offer for the diamond shop");
    }
}

void TableValidator::CheckBoosts()
{
    auto& db = DBConfigManager::Instance();
    const auto& buffs = db.cfgGainBuffmainMgr().list;
    std::map<int, std::vector<int>> levels;
    for (size_t i = 0; i < buffs.size(); ++i)
    {
        const auto& b = *buffs[i];
        // Levels are grouped by type. A row with a type outside 1 to 3 is reported below, but its
        // group is not looked at again.
        levels[b.buff_type].push_back(b.buff_level);
        if (b.buff_type < 1 || b.buff_type > 3)
        {
            Add("GainBuff", static_cast<int>(i), "buff_type", "buff type must be 1 to 3");
        }
        if (!HeroExists(b.buff_cost_level) || b.buff_cost_num <= 0)
        {
            Add("GainBuff", static_cast<int>(i), "buff_cost_level",
                "must consume vehicles of an existing level");
        }
        if (!(b.buff_value > 0))
        {
            Add("GainBuff", static_cast<int>(i), "buff_value", "value must be above 0");
        }
    }
    for (int type = 1; type <= 3; ++type)
    {
        auto& l = levels[type];
        // After sorting, entry k must be level k + 1, so row order does not matter. Levels 1, 1, 2
        // fail at the second entry, and so do 1, 3. A type without rows has an empty list here,
        // which is too short.
        std::sort(l.begin(), l.end());
        bool contiguous = l.size() >= 2;
        for (size_t k = 0; contiguous && k < l.size(); ++k)
        {
            contiguous = l[k] == static_cast<int>(k) + 1;
        }
        if (!contiguous)
        {
            Add("GainBuff", -1, "buff_level",
                "buff type " + std::to_string(type) + " needs levels 1, 2, ... (two or more)");
        }
    }
    const auto& equips = db.cfgEquipmentInfomainMgr().list;
    std::map<int, std::set<int>> equipLevels;
    for (const auto& e : equips)
    {
        equipLevels[e->equip_type].insert(e->equip_level);
    }
    // Each of the twenty pairs of type 1 or 2 and level 1 to 10 must exist, and each missing pair
    // gets its own message. A repeated pair is not reported.
    for (int type = 1; type <= 2; ++type)
    {
        for (int level = 1; level <= 10; ++level)
        {
            if (!equipLevels[type].count(level))
            {
                Add("EquipmentInfomain", -1, "equip_level",
                    "equipment type " + std::to_string(type) + " has no level " + std::to_string(level));
            }
        }
    }
    const auto& upgrades = db.cfgFreeUpgradeMgr().list;
    for (size_t i = 0; i < upgrades.size(); ++i)
    {
        // Tighter than kDomains for differ_level: a 7 passes there, where up to 10 is allowed, and
        // is refused here. The upper limit of added_level comes from kDomains alone.
        if (upgrades[i]->added_level < 1 || upgrades[i]->differ_level < 0 || upgrades[i]->differ_level > 5)
        {
            Add("FreeUpgrade", static_cast<int>(i), "added_level",
                "needs differ_level 0 to 5 and added_level >= 1");
        }
    }
}
