#pragma once
// The table catalogue: knows every table by its id, finds its resource through the table of tables
// ("NewConfigs/TextAsset"), and creates, loads and caches each manager on its first request. It
// lives in the current world, so a fresh world starts with nothing loaded.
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
#include "game/config/CfgTextAssetMgr.h"
#include "game/config/CfgTimePriceMgr.h"
#include "game/config/CfgTurntableMgr.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/EDBConfg_Item.h"
#include "game/config/IConfigManager.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class DBConfigManager
{
  public:
    static DBConfigManager& Instance();

    // Every table id of the catalogue, ascending, and its stem ("Park").
    static const std::vector<EDBConfg_Item>& AllTables();
    static const char* TableStem(EDBConfg_Item id);
    // The id of a stem or manager name ("Park", "CfgParkMgr"), or 0.
    static int TableIdByName(const std::string& name);

    CfgCoinUnitsMgr& cfgCoinUnitsMgr() { return CreateConfig<CfgCoinUnitsMgr>(EDBConfg_Item::CoinUnits); }
    CfgDropHeromainMgr& cfgDropHeromainMgr()
    {
        return CreateConfig<CfgDropHeromainMgr>(EDBConfg_Item::DropHeromain);
    }
    CfgEquipmentInfomainMgr& cfgEquipmentInfomainMgr()
    {
        return CreateConfig<CfgEquipmentInfomainMgr>(EDBConfg_Item::EquipmentInfomain);
    }
    CfgFreeBonusMgr& cfgFreeBonusMgr() { return CreateConfig<CfgFreeBonusMgr>(EDBConfg_Item::FreeBonus); }
    CfgFreeBuyHeromainMgr& cfgFreeBuyHeromainMgr()
    {
        return CreateConfig<CfgFreeBuyHeromainMgr>(EDBConfg_Item::FreeBuyHeromain);
    }
    CfgFreeUpgradeMgr& cfgFreeUpgradeMgr()
    {
        return CreateConfig<CfgFreeUpgradeMgr>(EDBConfg_Item::FreeUpgrade);
    }
    CfgGoodsMgr& cfgGoodsMgr() { return CreateConfig<CfgGoodsMgr>(EDBConfg_Item::Goods); }
    CfgGuideHelpMgr& cfgGuideHelpMgr() { return CreateConfig<CfgGuideHelpMgr>(EDBConfg_Item::GuideHelp); }
    CfgHeroAttributemainMgr& cfgHeroAttributemainMgr()
    {
        return CreateConfig<CfgHeroAttributemainMgr>(EDBConfg_Item::HeroAttributemain);
    }
    CfgHighDropHeromainMgr& cfgHighDropHeromainMgr()
    {
        return CreateConfig<CfgHighDropHeromainMgr>(EDBConfg_Item::HighDropHeromain);
    }
    CfgOfflineRewardMgr& cfgOfflineRewardMgr()
    {
        return CreateConfig<CfgOfflineRewardMgr>(EDBConfg_Item::OfflineReward);
    }
    CfgParkMgr& cfgParkMgr() { return CreateConfig<CfgParkMgr>(EDBConfg_Item::Park); }
    CfgRechargeConfigMgr& cfgRechargeConfigMgr()
    {
        return CreateConfig<CfgRechargeConfigMgr>(EDBConfg_Item::RechargeConfig);
    }
    CfgSharemainMgr& cfgSharemainMgr() { return CreateConfig<CfgSharemainMgr>(EDBConfg_Item::Sharemain); }
    CfgShopBuyHeromainMgr& cfgShopBuyHeromainMgr()
    {
        return CreateConfig<CfgShopBuyHeromainMgr>(EDBConfg_Item::ShopBuyHeromain);
    }
    CfgSpeedUpRewardMgr& cfgSpeedUpRewardMgr()
    {
        return CreateConfig<CfgSpeedUpRewardMgr>(EDBConfg_Item::SpeedUpReward);
    }
    CfgSystemUnlockMgr& cfgSystemUnlockMgr()
    {
        return CreateConfig<CfgSystemUnlockMgr>(EDBConfg_Item::SystemUnlock);
    }
    CfgTaskMgr& cfgTaskMgr() { return CreateConfig<CfgTaskMgr>(EDBConfg_Item::Task); }
    CfgTimePriceMgr& cfgTimePriceMgr() { return CreateConfig<CfgTimePriceMgr>(EDBConfg_Item::TimePrice); }
    CfgTurntableMgr& cfgTurntableMgr() { return CreateConfig<CfgTurntableMgr>(EDBConfg_Item::Turntable); }
    CfgGainBuffmainMgr& cfgGainBuffmainMgr()
    {
        return CreateConfig<CfgGainBuffmainMgr>(EDBConfg_Item::GainBuff);
    }
    CfgUserLevelMgr& cfgUserLevelMgr() { return CreateConfig<CfgUserLevelMgr>(EDBConfg_Item::UserLevel); }
    CfgRankNameMgr& cfgRankNameMgr() { return CreateConfig<CfgRankNameMgr>(EDBConfg_Item::RankName); }

    CfgTextAssetMgr& cfgTextAssetMgr();

    template <typename T> T& CreateConfig(EDBConfg_Item id)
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
    IConfigManager* GetConfigById(EDBConfg_Item id);

    std::string GetResourcePath(EDBConfg_Item id);
    std::string LoadData(EDBConfg_Item id);
    std::string LoadData(const std::string& path);

    // Drops every loaded table (each loads again on its next request); the table of tables stays.
    // References to managers taken before are invalid afterwards.
    void Clear();
    void AddConfig(EDBConfg_Item id, IConfigManager* manager);
    // Writes the tables given to AddConfig under path, as text or in the binary form; answers
    // whether every table was written.
    bool WriteData(bool isToBinary, const std::string& path);

    bool IsLoaded(EDBConfg_Item id) const { return mCfgDics.count(static_cast<int>(id)) != 0; }

    static constexpr const char* TEXT_ASSET_PATH = "NewConfigs/TextAsset";

  private:
    std::map<int, std::unique_ptr<IConfigManager>> mCfgDics;
    std::unique_ptr<CfgTextAssetMgr> m_cfgTextAssetMgr;
    std::map<int, IConfigManager*> mConfigBuildList;
    std::string mLanguage = "zh_cn";
    CfgTextAssetMgr* _tmpTextAsset = nullptr;
};
