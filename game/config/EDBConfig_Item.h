#pragma once
// The catalogue's table ids; the table of tables maps each to its resource path.
#include <cstdint>

enum class EDBConfig_Item : int32_t
{
    CoinUnits = 1,
    DropHeromain = 2,
    EquipmentInfomain = 3,
    FreeBonus = 4,
    FreeBuyHeromain = 5,
    FreeUpgrade = 6,
    Goods = 7,
    GuideHelp = 8,
    HeroAttributemain = 9,
    HighDropHeromain = 10,
    OfflineReward = 12,
    Park = 13,
    RechargeConfig = 14,
    Sharemain = 15,
    ShopBuyHeromain = 16,
    SpeedUpReward = 17,
    SystemUnlock = 18,
    Task = 19,
    TimePrice = 20,
    Turntable = 21,
    GainBuff = 22,
    UserLevel = 23,
    RankName = 24,
};
