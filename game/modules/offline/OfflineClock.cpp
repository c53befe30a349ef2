#include "game/modules/offline/OfflineClock.h"

#include "engine/core/World.h"
#include "game/core/TimeUtils.h"
#include "game/modules/offline/OfflineModel.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::Offline {

void OfflineClock::Update()
{
    auto& world = engine::World::Current();
    auto& model = OfflineModel::Instance();
    if (world.IsPaused() || !model.asked || model.popupShowing)
    {
        return;
    }
    m_played += world.GetTime().unscaledDeltaTime;
    if (m_played < kInterval)
    {
        return;
    }
    m_played = 0.0;
    Player::PlayerInfoModel::Instance().SetRoleOfflineTime(
        Core::Utils::TimeUtils::DateTime2DateTimeStr(Core::Utils::TimeUtils::Now()));
}

} // namespace Com::Orvane::Scripts::Module::Offline
