/*
 * Turns experience into levels, and levels into a window and rewards. An experience event makes
 * OnRoleExpInput look the level up in the table and write it to the player model; a level event
 * makes OnRoleLevelInput ask for LevelUpView, which calls back into GrantLevelRewards and
 * GetDiamondLevels for what it shows. StartUp has to run first, since it registers both listeners.
 * The lookups leave the player alone, while granting changes the balance.
 */
#include "game/modules/levelup/LevelUpFacade.h"

#include "engine/core/World.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgUserLevelMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/config/UserLevelRule.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/economy/rules/UnitRules.h"
#include "game/modules/levelup/LevelUpView.h"
#include "game/modules/reward/RewardInfoFunc.h"
#include "game/modules/unlockhero/UnlockHeroDefinition.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/Saturating.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/BasicViewManager.h"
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
    // Registers the listeners once, however often the start-up is called.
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

int LevelUpFacade::MatchLevel(int level, int64_t exp)
{
    return UserLevelRule::MatchLevel(::DBConfigManager::Instance().cfgUserLevelMgr(), level, exp);
}

void LevelUpFacade::OnRoleExpInput(int64_t exp)
{
    auto& player = PlayerInfoModel::Instance();
    int level = player.RoleLevel();
    Core::OVDebug::Log("当前exp:" + std::to_string(exp) + " 当前level" + std::to_string(level));
    int reached = UserLevelRule::LevelAfterExp(::DBConfigManager::Instance().cfgUserLevelMgr(), level, exp);
    // Written on a change alone, so experience gained within a level causes no level write.
    if (reached != level)
    {
        player.SetRoleLevel(reached);
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp

namespace Com::Orvane::Scripts::Module::LevelUp {

// Finds a row by its position, so the table must list the levels in order from 1: level 1 is
// rows[0]. Level 0 and a level past the end give nullptr; GrantLevelRewards relies on this at
// level 1, which has no level below to compare with.
const CfgUserLevel* LevelUpFacade::Row(int level)
{
    const auto& rows = ::DBConfigManager::Instance().cfgUserLevelMgr().list;
    return level >= 1 && static_cast<size_t>(level) <= rows.size()
               ? rows[static_cast<size_t>(level - 1)].get()
               : nullptr;
}

namespace {
// The new-vehicle celebration is on the screen or about to come (it waits a frame).
bool CelebrationShowing()
{
    using UnlockHero::UnlockHeroView;
    if (UnlockHero::UnlockHeroDefinition::Instance().PendingLevel() > 0)
    {
        return true;
    }
    auto* manager = Core::BasicViewManager::Instance();
    auto* view =
        manager ? dynamic_cast<UnlockHeroView*>(manager->FindView(UnlockHeroView::FullName)) : nullptr;
    return view && view->IsActive;
}
} // namespace

void LevelUpFacade::OnRoleLevelInput(int level)
{
    if (level < 2)
    {
        return;
    }
    // Tries again every 0.2 seconds while the celebration lasts. The retry reads the level from
    // the player model instead of keeping the argument, so a level gained during the wait is taken
    // into account.
    if (CelebrationShowing())
    {
        // The level-up window opens after the celebration is put away, not underneath it.
        engine::World::Current().GetTimers().Invoke(
            nullptr, [this] { OnRoleLevelInput(Player::PlayerInfoModel::Instance().RoleLevel()); }, 0.2f);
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

// Milestones at levels 3, 5, 8, 10, 15 and 20 form two groups. Level 7 gives no start and the
// marks 3, 5, 8; level 8 completes that group, so start becomes 8 and the marks 10, 15, 20. From
// 20 on, the last group stays.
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
    // Counts whole groups: 7 milestones give 2 and the seventh is left out, and fewer than 3 leave
    // the result all null.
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

// Pays on every call and keeps no record, so the caller must see to it that a level is paid once.
// Capacities are merely listed as the difference from the level below (6 after 5 gives "1"), while
// coins and diamonds are added to the player here.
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
        Core::Utils::AlphasInt amount = Economy::TableLevelReward(c->reward_gold, c->level_up_reward_units);
        Reward::RewardInfoFunc::AddCoins(amount);
        lines.emplace_back(LevelUpReward::Golds, amount.ToString());
    }
    if (c->reward_diamond != 0)
    {
        auto& player = PlayerInfoModel::Instance();
        player.SetRoleDiamond(Core::Utils::SaturatingAdd<int64_t>(player.RoleDiamond(), c->reward_diamond));
        lines.emplace_back(LevelUpReward::Diamonds, std::to_string(c->reward_diamond));
    }
    return lines;
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
