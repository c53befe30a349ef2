#pragma once
// The table catalogue: knows every table by its id, finds its resource through the table of tables
// ("NewConfigs/TextAsset"), and creates, loads and caches each manager on its first request. It
// lives in the current world, so a fresh world starts with nothing loaded.
#include "game/config/EDBConfig_Item.h"
#include "game/config/IConfigManager.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// The managers are declared only: a file includes the ones it reads.
class CfgCoinUnitsMgr;
class CfgDropHeromainMgr;
class CfgEquipmentInfomainMgr;
class CfgFreeBonusMgr;
class CfgFreeBuyHeromainMgr;
class CfgFreeUpgradeMgr;
class CfgGainBuffmainMgr;
class CfgGoodsMgr;
class CfgGuideHelpMgr;
class CfgHeroAttributemainMgr;
class CfgHighDropHeromainMgr;
class CfgOfflineRewardMgr;
class CfgParkMgr;
class CfgRankNameMgr;
class CfgRechargeConfigMgr;
class CfgSharemainMgr;
class CfgShopBuyHeromainMgr;
class CfgSpeedUpRewardMgr;
class CfgSystemUnlockMgr;
class CfgTaskMgr;
class CfgTextAssetMgr;
class CfgTimePriceMgr;
class CfgTurntableMgr;
class CfgUserLevelMgr;

class DBConfigManager
{
  public:
    DBConfigManager();
    ~DBConfigManager();
    static DBConfigManager& Instance();

    // Every table id of the catalogue, ascending, and its stem ("Park").
    static const std::vector<EDBConfig_Item>& AllTables();
    static const char* TableStem(EDBConfig_Item id);
    // The id of a stem or manager name ("Park", "CfgParkMgr"), or 0.
    static int TableIdByName(const std::string& name);

    CfgCoinUnitsMgr& cfgCoinUnitsMgr();
    CfgDropHeromainMgr& cfgDropHeromainMgr();
    CfgEquipmentInfomainMgr& cfgEquipmentInfomainMgr();
    CfgFreeBonusMgr& cfgFreeBonusMgr();
    CfgFreeBuyHeromainMgr& cfgFreeBuyHeromainMgr();
    CfgFreeUpgradeMgr& cfgFreeUpgradeMgr();
    CfgGoodsMgr& cfgGoodsMgr();
    CfgGuideHelpMgr& cfgGuideHelpMgr();
    CfgHeroAttributemainMgr& cfgHeroAttributemainMgr();
    CfgHighDropHeromainMgr& cfgHighDropHeromainMgr();
    CfgOfflineRewardMgr& cfgOfflineRewardMgr();
    CfgParkMgr& cfgParkMgr();
    CfgRechargeConfigMgr& cfgRechargeConfigMgr();
    CfgSharemainMgr& cfgSharemainMgr();
    CfgShopBuyHeromainMgr& cfgShopBuyHeromainMgr();
    CfgSpeedUpRewardMgr& cfgSpeedUpRewardMgr();
    CfgSystemUnlockMgr& cfgSystemUnlockMgr();
    CfgTaskMgr& cfgTaskMgr();
    CfgTimePriceMgr& cfgTimePriceMgr();
    CfgTurntableMgr& cfgTurntableMgr();
    CfgGainBuffmainMgr& cfgGainBuffmainMgr();
    CfgUserLevelMgr& cfgUserLevelMgr();
    CfgRankNameMgr& cfgRankNameMgr();

    CfgTextAssetMgr& cfgTextAssetMgr();

    template <typename T> T& CreateConfig(EDBConfig_Item id)
    {
        int key = static_cast<int>(id);
        auto it = mCfgDics.find(key);
        if (it != mCfgDics.end())
        {
            return static_cast<T&>(*it->second);
        }
        auto manager = std::make_unique<T>();
        T& ref = *manager;
        std::string text = LoadData(id);
        // Cached whatever Init answers: a table that failed stays empty until Clear.
        mCfgDics.emplace(key, std::move(manager));
        ref.Init(text, GetResourcePath(id));
        return ref;
    }

    // The manager of an id through its property; nullptr for an id the catalogue does not know.
    IConfigManager* GetConfigById(EDBConfig_Item id);

    std::string GetResourcePath(EDBConfig_Item id);
    std::string LoadData(EDBConfig_Item id);
    std::string LoadData(const std::string& path);

    // Drops every loaded table (each loads again on its next request); the table of tables stays.
    // References to managers taken before are invalid afterwards.
    void Clear();
    void AddConfig(EDBConfig_Item id, IConfigManager* manager);
    // Writes the tables given to AddConfig under path, as text or in the binary form; answers
    // whether every table was written.
    bool WriteData(bool isToBinary, const std::string& path);

    bool IsLoaded(EDBConfig_Item id) const { return mCfgDics.count(static_cast<int>(id)) != 0; }

    static constexpr const char* TEXT_ASSET_PATH = "NewConfigs/TextAsset";

  private:
    std::map<int, std::unique_ptr<IConfigManager>> mCfgDics;
    std::unique_ptr<CfgTextAssetMgr> m_cfgTextAssetMgr;
    std::map<int, IConfigManager*> mConfigBuildList;
    std::string mLanguage = "zh_cn";
    CfgTextAssetMgr* _tmpTextAsset = nullptr;
};
