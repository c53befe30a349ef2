#pragma once
// The way all game code reaches a table: ConfigManager::configs().cfgParkMgr().
#include "game/config/CfgParkMgr.h"
#include "game/config/DBConfigManager.h"

class ConfigManager
{
  public:
    static DBConfigManager& configs() { return DBConfigManager::Instance(); }
};
