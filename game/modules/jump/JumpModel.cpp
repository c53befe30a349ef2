/*
 * Decides whether a vehicle purchase turns into an upgrade offer. Trigger checks the cool-down,
 * the distance, the table row, the chance and the upper vehicle's row in turn, and falls back to
 * the bought row at the first that fails. When all pass, it opens JumpView, hands over both cards
 * and restarts the cool-down. The start of the cool-down lives in GameDataManager, not in this
 * object.
 */
#include "game/modules/jump/JumpModel.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgFreeUpgradeMgr.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/CfgShopBuyHeromainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/jump/JumpDefinition.h"
#include "game/modules/jump/JumpView.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewEvent.h"

#include <cstdlib>

namespace Com::Orvane::Scripts::Module::Jump {

using Core::GameDataManager;

namespace {
constexpr const char* kTriggerKey = "FreeUpgradeTriggerCD";

Hero::VehicleShowInfo Card(const CfgHeroAttributemain& row)
{
    Hero::VehicleShowInfo card;
    card.name = row.hero_name;
    card.level = row.id;
    // Levels below 10 are padded to two digits: level 7 ends in Hero1_07, level 12 in Hero1_12.
    card.imgSrc = "Images/Hero_main/Hero1_" + std::string(row.id < 10 ? "0" : "") + std::to_string(row.id);
    return card;
}
} // namespace

JumpModel& JumpModel::Instance()
{
    return engine::World::Current().Get<JumpModel>();
}

int64_t JumpModel::TriggerCD()
{
    if (!GameDataManager::HasKey(kTriggerKey))
    {
        SetTriggerCD(Core::NetTime::Now().ticks);
    }
    return GameDataManager::GetLong(kTriggerKey, Core::NetTime::Now().ticks);
}

std::optional<int64_t> JumpModel::StartedTriggerCD() const
{
    if (!GameDataManager::HasKey(kTriggerKey))
    {
        return std::nullopt;
    }
    return GameDataManager::GetLong(kTriggerKey, 0);
}

void JumpModel::SetTriggerCD(int64_t ticks)
{
    GameDataManager::SetLong(kTriggerKey, ticks);
}

int JumpModel::GetBuyLimit()
{
    int unlock = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    const auto* row = ::DBConfigManager::Instance().cfgShopBuyHeromainMgr().GetConfig(unlock);
    return row ? row->gold_buymax_level : 1;
}

const CfgFreeUpgrade* JumpModel::GetUpgradeInfo(int levelDis)
{
    for (const auto& row : ::DBConfigManager::Instance().cfgFreeUpgradeMgr().list)
    {
        if (row->differ_level == levelDis)
        {
            return row.get();
        }
    }
    return nullptr;
}

const CfgHeroAttributemain* JumpModel::Trigger(int level)
{
    auto& heroes = ::DBConfigManager::Instance().cfgHeroAttributemainMgr();
    const auto* row = heroes.GetConfig(level);
    if (!row)
    {
        return nullptr;
    }
    int64_t now = Core::NetTime::Now().ticks;
    // With no stored start, TriggerCD stores the present time, so the difference is about zero and
    // this purchase gets no offer.
    if (now - TriggerCD() < CoolDownTicks)
    {
        return row;
    }
    // The distance counts both ways: with a limit of 8, levels 5 and 11 are both 3 away.
    int levelDis = std::abs(GetBuyLimit() - level);
    if (levelDis > 5)
    {
        return row;
    }
    const auto* upgrade = GetUpgradeInfo(levelDis);
    if (!upgrade)
    {
        return row;
    }
    int c = engine::World::Current().GetRandom().Range(0, 100);
    // A draw equal to the rate still passes: a rate of 30 accepts 30 and turns 31 away. A failed
    // draw leaves the cool-down alone, so the next purchase may draw again at once.
    if (upgrade->rate < c)
    {
        return row;
    }
    const auto* upper = heroes.GetConfig(level + upgrade->added_level);
    if (!upper)
    {
        return row;
    }
    // The view is opened before the cards are sent, because its OnInit sets the hook that receives
    // them.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<JumpView>(), Core::LayerEnum::PopUp));
    JumpDefinition::Instance().SetJumpUpdateView(Card(*upper), Card(*row));
    SetTriggerCD(now);
    return upper;
}

} // namespace Com::Orvane::Scripts::Module::Jump
