#include "game/modules/levelup/LevelUpFacade.h"

#include "engine/core/World.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "game/config/DBConfigManager.h"
#include "game/config/UserLevelRule.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/levelup/LevelUpView.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/Saturating.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::LevelUp {

using Player::PlayerInfoModel;

LevelUpFacade& LevelUpFacade::Instance()
{
    return engine::World::Current().Get<LevelUpFacade>();
}

void LevelUpFacade::StartUp()
{
    if (m_started)
    {
        return;
    }
    m_started = true;
    // Takes the table now, so that its first use costs nothing during play.
    ::DBConfigManager::Instance().cfgUserLevelMgr();
    Player::PlayerInfoEvent::Instance().OnRoleExpInput(
        engine::Listener<int64_t>::Tagged(this, "exp", [this](int64_t exp) { OnRoleExpInput(exp); }));
    Player::PlayerInfoEvent::Instance().OnRoleLevelInput(
        engine::Listener<int>::Tagged(this, "level", [this](int level) { OnRoleLevelInput(level); }));
}

int LevelUpFacade::MetchLevel(int level, int64_t exp)
{
    return UserLevelRule::MetchLevel(::DBConfigManager::Instance().cfgUserLevelMgr(), level, exp);
}

void LevelUpFacade::OnRoleExpInput(int64_t exp)
{
    auto& player = PlayerInfoModel::Instance();
    int level = player.RoleLevel();
    Core::OVDebug::Log("当前exp:" + std::to_string(exp) + " 当前level" + std::to_string(level));
    int reached = UserLevelRule::LevelAfterExp(::DBConfigManager::Instance().cfgUserLevelMgr(), level, exp);
    if (reached != level)
    {
        player.SetRoleLevel(reached);
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp

namespace Com::Orvane::Scripts::Module::LevelUp {

const CfgUserLevel* LevelUpFacade::Row(int level)
{
    const auto& rows = ::DBConfigManager::Instance().cfgUserLevelMgr().list;
    return level >= 1 && static_cast<size_t>(level) <= rows.size()
               ? rows[static_cast<size_t>(level - 1)].get()
               : nullptr;
}

void LevelUpFacade::OnRoleLevelInput(int level)
{
    if (level < 2)
    {
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<LevelUpView>(), Core::LayerEnum::Top));
    engine::World::Current().GetTimers().Invoke(
        nullptr,
        [] {
            if (auto* ads = Core::MobileAdManager::Instance())
            {
                ads->ShowInterstitialAd([](bool) {});
            }
        },
        0.5f);
}

LevelUpFacade::DiamondLevels LevelUpFacade::GetDiamondLevels(int level)
{
    std::vector<const CfgUserLevel*> milestones;
    for (const auto& row : ::DBConfigManager::Instance().cfgUserLevelMgr().list)
    {
        if (row->reward_diamond != 0)
        {
            milestones.push_back(row.get());
        }
    }
    DiamondLevels out;
    size_t groups = milestones.size() / 3;
    if (groups == 0)
    {
        return out;
    }
    size_t g = 0;
    // Move on past every group whose last milestone has been reached, keeping the last group.
    while (g + 1 < groups && level >= milestones[g * 3 + 2]->id)
    {
        ++g;
    }
    out.start = g == 0 ? nullptr : milestones[g * 3 - 1];
    for (size_t k = 0; k < 3; ++k)
    {
        out.marks[k] = milestones[g * 3 + k];
    }
    return out;
}

std::vector<LevelUpReward> LevelUpFacade::GrantLevelRewards(int level)
{
    std::vector<LevelUpReward> lines;
    const CfgUserLevel* c = Row(level);
    if (!c)
    {
        return lines;
    }
    if (const CfgUserLevel* p = Row(level - 1))
    {
        if (p->max_plane_num < c->max_plane_num)
        {
            lines.emplace_back(LevelUpReward::Park, std::to_string(c->max_plane_num - p->max_plane_num));
        }
        if (p->max_plane_in_run < c->max_plane_in_run)
        {
            lines.emplace_back(LevelUpReward::Channel,
                               std::to_string(c->max_plane_in_run - p->max_plane_in_run));
        }
    }
    if (c->reward_gold != 0.0f)
    {
        float gold = c->reward_gold * std::pow(1000.0f, static_cast<float>(c->level_up_reward_units));
        // Past the range of single precision the mantissa is scaled exactly instead.
        Core::Utils::AlphasInt amount =
            std::isfinite(gold)
                ? Core::Utils::AlphasInt(std::trunc(gold))
                : Core::Utils::AlphasInt(std::trunc(c->reward_gold)) *
                      Core::Utils::AlphasInt(
                          "1" +
                          std::string(3 * static_cast<size_t>(std::max(0, c->level_up_reward_units)), '0'));
        Reward::RewardInfoFunc::AddCoins(amount);
        lines.emplace_back(LevelUpReward::Golds, amount.ToString());
    }
    if (c->reward_diamond != 0)
    {
        auto& player = PlayerInfoModel::Instance();
        player.SetRoleDimond(Core::Utils::SaturatingAdd<int64_t>(player.RoleDimond(), c->reward_diamond));
        lines.emplace_back(LevelUpReward::Diamonds, std::to_string(c->reward_diamond));
    }
    return lines;
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
