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
    EDBConfg_Item id;
    const char* stem;
};

const TableName kTables[] = {
    {EDBConfg_Item::CoinUnits, "CoinUnits"},
    {EDBConfg_Item::DropHeromain, "DropHeromain"},
    {EDBConfg_Item::EquipmentInfomain, "EquipmentInfomain"},
    {EDBConfg_Item::FreeBonus, "FreeBonus"},
    {EDBConfg_Item::FreeBuyHeromain, "FreeBuyHeromain"},
    {EDBConfg_Item::FreeUpgrade, "FreeUpgrade"},
    {EDBConfg_Item::Goods, "Goods"},
    {EDBConfg_Item::GuideHelp, "GuideHelp"},
    {EDBConfg_Item::HeroAttributemain, "HeroAttributemain"},
    {EDBConfg_Item::HighDropHeromain, "HighDropHeromain"},
    {EDBConfg_Item::OfflineReward, "OfflineReward"},
    {EDBConfg_Item::Park, "Park"},
    {EDBConfg_Item::RechargeConfig, "RechargeConfig"},
    {EDBConfg_Item::Sharemain, "Sharemain"},
    {EDBConfg_Item::ShopBuyHeromain, "ShopBuyHeromain"},
    {EDBConfg_Item::SpeedUpReward, "SpeedUpReward"},
    {EDBConfg_Item::SystemUnlock, "SystemUnlock"},
    {EDBConfg_Item::Task, "Task"},
    {EDBConfg_Item::TimePrice, "TimePrice"},
    {EDBConfg_Item::Turntable, "Turntable"},
    {EDBConfg_Item::GainBuff, "GainBuffmain"},
    {EDBConfg_Item::UserLevel, "UserLevel"},
    {EDBConfg_Item::RankName, "RankName"},
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Resource paths come from the table of tables: an export target must stay inside the output
// directory whatever a row says.
bool IsSafeRelativePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
    {
        return false;
    }
    for (const auto& part : std::filesystem::path(path))
    {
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
    return engine::World::Current().Get<DBConfigManager>();
}

const std::vector<EDBConfg_Item>& DBConfigManager::AllTables()
{
    static const std::vector<EDBConfg_Item> ids = {EDBConfg_Item::CoinUnits,
                                                   EDBConfg_Item::DropHeromain,
                                                   EDBConfg_Item::EquipmentInfomain,
                                                   EDBConfg_Item::FreeBonus,
                                                   EDBConfg_Item::FreeBuyHeromain,
                                                   EDBConfg_Item::FreeUpgrade,
                                                   EDBConfg_Item::Goods,
                                                   EDBConfg_Item::GuideHelp,
                                                   EDBConfg_Item::HeroAttributemain,
                                                   EDBConfg_Item::HighDropHeromain,
                                                   EDBConfg_Item::OfflineReward,
                                                   EDBConfg_Item::Park,
                                                   EDBConfg_Item::RechargeConfig,
                                                   EDBConfg_Item::Sharemain,
                                                   EDBConfg_Item::ShopBuyHeromain,
                                                   EDBConfg_Item::SpeedUpReward,
                                                   EDBConfg_Item::SystemUnlock,
                                                   EDBConfg_Item::Task,
                                                   EDBConfg_Item::TimePrice,
                                                   EDBConfg_Item::Turntable,
                                                   EDBConfg_Item::GainBuff,
                                                   EDBConfg_Item::UserLevel,
                                                   EDBConfg_Item::RankName};
    return ids;
}

const char* DBConfigManager::TableStem(EDBConfg_Item id)
{
    for (const auto& t : kTables)
    {
        if (t.id == id)
        {
            return t.stem;
        }
    }
    return "";
}

int DBConfigManager::TableIdByName(const std::string& name)
{
    for (const auto& t : kTables)
    {
        std::string stem = t.stem;
        if (name == stem || name == "Cfg" + stem + "Mgr" || name == "Cfg" + stem)
        {
            return static_cast<int>(t.id);
        }
    }
    // GainBuff is the id's name; GainBuffmain the table's stem.
    return name == "GainBuff" ? static_cast<int>(EDBConfg_Item::GainBuff) : 0;
}

IConfigManager* DBConfigManager::GetConfigById(EDBConfg_Item id)
{
    switch (id)
    {
    case EDBConfg_Item::CoinUnits:
        return &cfgCoinUnitsMgr();
    case EDBConfg_Item::DropHeromain:
        return &cfgDropHeromainMgr();
    case EDBConfg_Item::EquipmentInfomain:
        return &cfgEquipmentInfomainMgr();
    case EDBConfg_Item::FreeBonus:
        return &cfgFreeBonusMgr();
    case EDBConfg_Item::FreeBuyHeromain:
        return &cfgFreeBuyHeromainMgr();
    case EDBConfg_Item::FreeUpgrade:
        return &cfgFreeUpgradeMgr();
    case EDBConfg_Item::Goods:
        return &cfgGoodsMgr();
    case EDBConfg_Item::GuideHelp:
        return &cfgGuideHelpMgr();
    case EDBConfg_Item::HeroAttributemain:
        return &cfgHeroAttributemainMgr();
    case EDBConfg_Item::HighDropHeromain:
        return &cfgHighDropHeromainMgr();
    case EDBConfg_Item::OfflineReward:
        return &cfgOfflineRewardMgr();
    case EDBConfg_Item::Park:
        return &cfgParkMgr();
    case EDBConfg_Item::RechargeConfig:
        return &cfgRechargeConfigMgr();
    case EDBConfg_Item::Sharemain:
        return &cfgSharemainMgr();
    case EDBConfg_Item::ShopBuyHeromain:
        return &cfgShopBuyHeromainMgr();
    case EDBConfg_Item::SpeedUpReward:
        return &cfgSpeedUpRewardMgr();
    case EDBConfg_Item::SystemUnlock:
        return &cfgSystemUnlockMgr();
    case EDBConfg_Item::Task:
        return &cfgTaskMgr();
    case EDBConfg_Item::TimePrice:
        return &cfgTimePriceMgr();
    case EDBConfg_Item::Turntable:
        return &cfgTurntableMgr();
    case EDBConfg_Item::GainBuff:
        return &cfgGainBuffmainMgr();
    case EDBConfg_Item::UserLevel:
        return &cfgUserLevelMgr();
    case EDBConfg_Item::RankName:
        return &cfgRankNameMgr();
    }
    return nullptr;
}

DBConfigManager::DBConfigManager() = default;
DBConfigManager::~DBConfigManager() = default;

CfgTextAssetMgr& DBConfigManager::cfgTextAssetMgr()
{
    if (!m_cfgTextAssetMgr)
    {
        m_cfgTextAssetMgr = std::make_unique<CfgTextAssetMgr>();
        m_cfgTextAssetMgr->Init(LoadData(std::string(TEXT_ASSET_PATH)), "Resources/NewConfigs/TextAsset.txt");
    }
    return *m_cfgTextAssetMgr;
}

std::string DBConfigManager::GetResourcePath(EDBConfg_Item id)
{
    const CfgTextAsset* row = cfgTextAssetMgr().GetConfig(static_cast<uint32_t>(id));
    return row ? row->FilePath : std::string();
}

std::string DBConfigManager::LoadData(EDBConfg_Item id)
{
    return LoadData(GetResourcePath(id));
}

std::string DBConfigManager::LoadData(const std::string& path)
{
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
        text->erase(0, 3);
    }
    return std::move(*text);
}

void DBConfigManager::Clear()
{
    mCfgDics.clear();
}

void DBConfigManager::AddConfig(EDBConfg_Item id, IConfigManager* manager)
{
    mConfigBuildList.emplace(static_cast<int>(id), manager);
}

bool DBConfigManager::WriteData(bool isToBinary, const std::string& path)
{
    bool ok = true;
    _tmpTextAsset = &cfgTextAssetMgr();
    if (isToBinary)
    {
        std::string target = path + "/" + Lower("Config/TextAsset.txt");
        std::string bytes;
        if (!_tmpTextAsset->ToBinary(bytes) || !ConfigFiles::Write(target, bytes))
        {
            OVDebug::ErrorFormat("[ERROR] Failed to open file {0}", target);
            ok = false;
        }
    }
    for (const auto& [id, manager] : mConfigBuildList)
    {
        std::string resource = Lower(GetResourcePath(static_cast<EDBConfg_Item>(id)));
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
        std::filesystem::remove(target, ec);
        std::string bytes;
        if (ec)
        {
            OVDebug::Error(resource + "/   " + ec.message());
            ok = false;
        }
        else if (!manager->ToBinary(bytes))
        {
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
