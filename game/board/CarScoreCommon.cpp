#include "game/board/CarScoreCommon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/board/OVEffect.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/CarBaseEvent.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"

#include <charconv>
#include <cmath>

using Com::Orvane::Core::AudioManager;
using Com::Orvane::Core::EventBus;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

void CarScoreCommon::Awake()
{
    if (auto* burst = OVEffect::CreateOVEffect("Effect-zhongdianjinbi", &GetGameObject()))
    {
        burst->SetActive(false);
        effect = burst;
    }
}

int CarScoreCommon::LevelOf(const std::string& name)
{
    int level = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    if (ec != std::errc() || end != name.data() + name.size())
    {
        return 0;
    }
    return level;
}

int64_t CarScoreCommon::LapPay(const CfgHeroAttributemain& row, float gain)
{
    // The lap's own product in single precision, the rest in double, as the pay has always been.
    float lap = row.profit_per_sec * row.hero_circle_time;
    double pay = std::round(std::pow(1000.0, row.profit_per_sec_unit) * static_cast<double>(lap) * gain);
    if (!(pay < 9.2e18))
    {
        return pay > 0 ? INT64_MAX : 0;
    }
    return static_cast<int64_t>(pay);
}

void CarScoreCommon::OnTriggerEnter(engine::Collider& other)
{
    int level = LevelOf(other.GetGameObject().Name());
    if (level == 0)
    {
        return;
    }
    const auto* row = DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
    if (!row)
    {
        return;
    }
    AlphasInt pay(LapPay(*row, MainPageModel::Instance().gainRawerd));
    auto& player = PlayerInfoModel::Instance();
    player.SetRoleHistoryGold((AlphasInt(player.RoleHistoryGold()) + pay).ToString());
    std::string gold = (AlphasInt(player.RoleGold()) + pay).ToString();
    player.SetRoleGold(gold);
    CarBaseEvent e(CarBaseEvent::SCORE);
    e.Score = gold;
    EventBus::GetDispatcher().DispatchEvent(e);
    AudioManager::Instance().Play("ScoreGold");
    if (effect)
    {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}
