#include "game/modules/levelup/LevelUpFacade.h"

#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"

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
}

int LevelUpFacade::MetchLevel(int level, int64_t exp)
{
    const auto& rows = ::DBConfigManager::Instance().cfgUserLevelMgr().list;
    int result = 1;
    for (size_t p = static_cast<size_t>(std::max(level, 0)); p < rows.size() && exp >= rows[p]->level_up_exp;
         ++p)
    {
        result = rows[p]->id;
    }
    return result;
}

void LevelUpFacade::OnRoleExpInput(int64_t exp)
{
    auto& player = PlayerInfoModel::Instance();
    int level = player.RoleLevel();
    Core::OVDebug::Log("当前exp:" + std::to_string(exp) + " 当前level" + std::to_string(level));
    if (level >= 60)
    {
        return;
    }
    const auto& rows = ::DBConfigManager::Instance().cfgUserLevelMgr().list;
    if (level >= 0 && static_cast<size_t>(level) < rows.size() &&
        exp >= rows[static_cast<size_t>(level)]->level_up_exp)
    {
        player.SetRoleLevel(MetchLevel(level, exp));
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
