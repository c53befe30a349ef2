/*
 * Turns a table id into a loaded manager, and writes managers back out as files. A request goes
 * from an accessor through CreateConfig to LoadData, which finds the resource path in the table of
 * tables; that table is itself loaded on first need, from a fixed path. The id list, the stem
 * table and the switch in GetConfigById hold the same ids and must grow together. Export is a
 * separate path: AddConfig collects managers, then WriteData writes what was collected, so the
 * calls go in that order.
 */
#include "game/config/DBConfigManager.h"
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
#include "game/config/CfgSharemainMgr.h"
#include "game/config/CfgShopBuyHeromainMgr.h"
#include "game/config/CfgSpeedUpRewardMgr.h"
#include "game/config/CfgSystemUnlockMgr.h"
#include "game/config/CfgTaskMgr.h"
#include "game/config/CfgTimePriceMgr.h"
#include "game/config/CfgTurntableMgr.h"
#include "game/config/CfgUserLevelMgr.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/config/CfgTextAssetMgr.h"
#include "game/config/TabRecordJson.h"
#include "game/core/OVDebug.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using Com::Orvane::Core::OVDebug;

namespace {

struct TableName
{
    EDBConfig_Item id;
    const char* stem;
};

// TableStem and TableIdByName both search these rows, so a table without a row has an empty stem
// and cannot be found by name.
const TableName kTables[] = {
    {EDBConfig_Item::CoinUnits, "CoinUnits"},
    {EDBConfig_Item::DropHeromain, "DropHeromain"},
    {EDBConfig_Item::EquipmentInfomain, "EquipmentInfomain"},
    {EDBConfig_Item::FreeBonus, "FreeBonus"},
    {EDBConfig_Item::FreeBuyHeromain, "FreeBuyHeromain"},
    {EDBConfig_Item::FreeUpgrade, "FreeUpgrade"},
    {EDBConfig_Item::Goods, "Goods"},
    {EDBConfig_Item::GuideHelp, "GuideHelp"},
    {EDBConfig_Item::HeroAttributemain, "HeroAttributemain"},
    {EDBConfig_Item::HighDropHeromain, "HighDropHeromain"},
    {EDBConfig_Item::OfflineReward, "OfflineReward"},
    {EDBConfig_Item::Park, "Park"},
    {EDBConfig_Item::RechargeConfig, "RechargeConfig"},
    {EDBConfig_Item::Sharemain, "Sharemain"},
    {EDBConfig_Item::ShopBuyHeromain, "ShopBuyHeromain"},
    {EDBConfig_Item::SpeedUpReward, "SpeedUpReward"},
    {EDBConfig_Item::SystemUnlock, "SystemUnlock"},
    {EDBConfig_Item::Task, "Task"},
    {EDBConfig_Item::TimePrice, "TimePrice"},
    {EDBConfig_Item::Turntable, "Turntable"},
    {EDBConfig_Item::GainBuff, "GainBuffmain"},
    {EDBConfig_Item::UserLevel, "UserLevel"},
    {EDBConfig_Item::RankName, "RankName"},
};

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Resource paths come from the table of tables: an export target must stay inside the output
// directory whatever a row says.
bool IsSafeRelativePath(const std::string& path)
{
    // Refuses an empty path, a leading slash of either kind, and a colon anywhere, which covers
    // drive prefixes such as "c:".
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
    {
        return false;
    }
    for (const auto& part : std::filesystem::path(path))
    {
        // Whole path components are compared: "config/../park.txt" is refused, while
        // "config/a..b.txt" passes because its dots are only part of a name.
        if (part == "..")
        {
            return false;
        }
    }
    return true;
}

} // namespace

DBConfigManager& DBConfigManager::Instance()
{
    // The answer depends on which world is current, so a reference taken under one world does not
    // follow a switch to another.
    return engine::World::Current().Get<DBConfigManager>();
}

const std::vector<EDBConfig_Item>& DBConfigManager::AllTables()
{
    static const std::vector<EDBConfig_Item> ids = {EDBConfig_Item::CoinUnits,
                                                    EDBConfig_Item::DropHeromain,
                                                    EDBConfig_Item::EquipmentInfomain,
                                                    EDBConfig_Item::FreeBonus,
                                                    EDBConfig_Item::FreeBuyHeromain,
                                                    EDBConfig_Item::FreeUpgrade,
                                                    EDBConfig_Item::Goods,
                                                    EDBConfig_Item::GuideHelp,
                                                    EDBConfig_Item::HeroAttributemain,
                                                    EDBConfig_Item::HighDropHeromain,
                                                    EDBConfig_Item::OfflineReward,
                                                    EDBConfig_Item::Park,
                                                    EDBConfig_Item::RechargeConfig,
                                                    EDBConfig_Item::Sharemain,
                                                    EDBConfig_Item::ShopBuyHeromain,
                                                    EDBConfig_Item::SpeedUpReward,
                                                    EDBConfig_Item::SystemUnlock,
                                                    EDBConfig_Item::Task,
                                                    EDBConfig_Item::TimePrice,
                                                    EDBConfig_Item::Turntable,
                                                    EDBConfig_Item::GainBuff,
                                                    EDBConfig_Item::UserLevel,
                                                    EDBConfig_Item::RankName};
    return ids;
}

const char* DBConfigManager::TableStem(EDBConfig_Item id)
{
    for (const auto& t : kTables)
    {
        if (t.id == id)
        {
            return t.stem;
        }
    }
    // An unknown id gives an empty string, not null, so the result can be used as text without a
    // test.
    return "";
}

int DBConfigManager::TableIdByName(const std::string& name)
{
    for (const auto& t : kTables)
    {
        std::string stem = t.stem;
        // For the stem "Park" this accepts "Park", "CfgParkMgr" and "CfgPark". The match is exact,
        // including case.
        if (name == stem || name == "Cfg" + stem + "Mgr" || name == "Cfg" + stem)
        {
            return static_cast<int>(t.id);
        }
    }
    // GainBuff is the id's name; GainBuffmain the table's stem.
    return name == "GainBuff" ? static_cast<int>(EDBConfig_Item::GainBuff) : 0;
}

IConfigManager* DBConfigManager::GetConfigById(EDBConfig_Item id)
{
    // Each case goes through the table's accessor, so asking for the pointer also loads the table
    // if it was not loaded yet.
    switch (id)
    {
    case EDBConfig_Item::CoinUnits:
        return &cfgCoinUnitsMgr();
    case EDBConfig_Item::DropHeromain:
        return &cfgDropHeromainMgr();
    case EDBConfig_Item::EquipmentInfomain:
        return &cfgEquipmentInfomainMgr();
    case EDBConfig_Item::FreeBonus:
        return &cfgFreeBonusMgr();
    case EDBConfig_Item::FreeBuyHeromain:
        return &cfgFreeBuyHeromainMgr();
    case EDBConfig_Item::FreeUpgrade:
        return &cfgFreeUpgradeMgr();
    case EDBConfig_Item::Goods:
        return &cfgGoodsMgr();
    case EDBConfig_Item::GuideHelp:
        return &cfgGuideHelpMgr();
    case EDBConfig_Item::HeroAttributemain:
        return &cfgHeroAttributemainMgr();
    case EDBConfig_Item::HighDropHeromain:
        return &cfgHighDropHeromainMgr();
    case EDBConfig_Item::OfflineReward:
        return &cfgOfflineRewardMgr();
    case EDBConfig_Item::Park:
        return &cfgParkMgr();
    case EDBConfig_Item::RechargeConfig:
        return &cfgRechargeConfigMgr();
    case EDBConfig_Item::Sharemain:
        return &cfgSharemainMgr();
    case EDBConfig_Item::ShopBuyHeromain:
        return &cfgShopBuyHeromainMgr();
    case EDBConfig_Item::SpeedUpReward:
        return &cfgSpeedUpRewardMgr();
    case EDBConfig_Item::SystemUnlock:
        return &cfgSystemUnlockMgr();
    case EDBConfig_Item::Task:
        return &cfgTaskMgr();
    case EDBConfig_Item::TimePrice:
        return &cfgTimePriceMgr();
    case EDBConfig_Item::Turntable:
        return &cfgTurntableMgr();
    case EDBConfig_Item::GainBuff:
        return &cfgGainBuffmainMgr();
    case EDBConfig_Item::UserLevel:
        return &cfgUserLevelMgr();
    case EDBConfig_Item::RankName:
        return &cfgRankNameMgr();
    }
    // Reached for a number cast to the enum that has no case above, such as the 0 that
    // TableIdByName gives for an unknown name.
    return nullptr;
}

// Both are defaulted here and not in the header, because destroying the unique_ptr member needs
// the full CfgTextAssetMgr type, which the header only declares.
DBConfigManager::DBConfigManager() = default;
DBConfigManager::~DBConfigManager() = default;

CfgTextAssetMgr& DBConfigManager::cfgTextAssetMgr()
{
    if (!m_cfgTextAssetMgr)
    {
        // Stored before Init runs, and Init's answer is not looked at: a failed load is kept and
        // not tried again, and Clear does not drop it. The path is a constant because this table
        // is where the other paths come from.
        m_cfgTextAssetMgr = std::make_unique<CfgTextAssetMgr>();
        m_cfgTextAssetMgr->Init(LoadData(std::string(TEXT_ASSET_PATH)), "Resources/NewConfigs/TextAsset.txt");
    }
    return *m_cfgTextAssetMgr;
}

std::string DBConfigManager::GetResourcePath(EDBConfig_Item id)
{
    // Rows are keyed by the numeric value of the table id. A missing row becomes an empty path,
    // which LoadData turns into empty text.
    const CfgTextAsset* row = cfgTextAssetMgr().GetConfig(static_cast<uint32_t>(id));
    return row ? row->FilePath : std::string();
}

std::string DBConfigManager::LoadData(EDBConfig_Item id)
{
    return LoadData(GetResourcePath(id));
}

std::string DBConfigManager::LoadData(const std::string& path)
{
    // Ends the lookup for an id without a path before the resources are asked. The caller sees the
    // same empty text as for a resource that failed to load.
    if (path.empty())
    {
        return {};
    }
    auto text = engine::World::Current().GetResources().LoadText(path);
    if (!text)
    {
        return {};
    }
    // A byte-order mark would otherwise become part of the first column's name.
    if (text->rfind("\xEF\xBB\xBF", 0) == 0)
    {
        // Searching backwards from position 0 can match only at the very start, so the same three
        // bytes later in the text are left alone.
        text->erase(0, 3);
    }
    // The dereferenced text is not a plain local variable, so without the move the whole string
    // would be copied.
    return std::move(*text);
}

void DBConfigManager::Clear()
{
    // Destroys the managers this map owns. The list filled by AddConfig is not touched, so a
    // manager from this cache must not be exported through that list afterwards.
    mCfgDics.clear();
}

void DBConfigManager::AddConfig(EDBConfig_Item id, IConfigManager* manager)
{
    // The pointer is not owned and must stay alive until WriteData has run. emplace keeps the
    // first manager given for an id; adding a second one for the same id changes nothing.
    mConfigBuildList.emplace(static_cast<int>(id), manager);
}

bool DBConfigManager::WriteData(bool isToBinary, const std::string& path)
{
    // Goes false at the first failure and never back. The remaining tables are still attempted, so
    // one bad table does not stop the export.
    bool ok = true;
    _tmpTextAsset = &cfgTextAssetMgr();
    if (isToBinary)
    {
        // The table of tables is not in the build list, so it is written here, and only for the
        // binary form. Only the part below path is lowered, to "config/textasset.txt".
        std::string target = path + "/" + Lower("Config/TextAsset.txt");
        std::string bytes;
        if (!_tmpTextAsset->ToBinary(bytes) || !ConfigFiles::Write(target, bytes))
        {
            OVDebug::ErrorFormat("[ERROR] Failed to open file {0}", target);
            ok = false;
        }
    }
    // The map is ordered by id, so tables are written in ascending id order whatever order they
    // were added in.
    for (const auto& [id, manager] : mConfigBuildList)
    {
        std::string resource = Lower(GetResourcePath(static_cast<EDBConfig_Item>(id)));
        // Checked before the target is built, since the code below both deletes and writes at that
        // place.
        if (!manager || !IsSafeRelativePath(resource))
        {
            OVDebug::Error(resource + "/   " + "resource path is empty or leaves the export directory");
            ok = false;
            continue;
        }
        std::string target = path + "/" + resource;
        if (!isToBinary)
        {
            if (!ConfigFiles::Write(target, manager->ToText()))
            {
                OVDebug::Error(resource + "/   " + "cannot write " + target);
                ok = false;
            }
            continue;
        }
        std::error_code ec;
        // The overload with an error code does not throw, and a file that is not there counts as
        // no error. Removing first means a table that then fails to convert leaves no older file
        // behind that could pass for the new one.
        std::filesystem::remove(target, ec);
        std::string bytes;
        // If the old file could not be removed, neither conversion nor writing is tried, so each
        // table reports at most one error.
        if (ec)
        {
            OVDebug::Error(resource + "/   " + ec.message());
            ok = false;
        }
        else if (!manager->ToBinary(bytes))
        {
            // ToBinary refuses more than 65534 records or 255 columns, and has already logged the
            // two counts.
            OVDebug::Error(resource + "/   " + "table does not fit the binary form");
            ok = false;
        }
        else if (!ConfigFiles::Write(target, bytes))
        {
            OVDebug::Error(resource + "/   " + "cannot write " + target);
            ok = false;
        }
    }
    return ok;
}
