#include "game/persistence/SaveBackupClock.h"

#include "engine/core/World.h"
#include "engine/storage/SqliteStore.h"

namespace Com::Orvane::Core {

void SaveBackupClock::Update()
{
    auto& world = engine::World::Current();
    // Play time, not game time: a speed-up that scales time does not make backups more frequent.
    m_played += world.GetTime().unscaledDeltaTime;
    if (m_played < kInterval)
    {
        return;
    }
    auto* save = dynamic_cast<engine::SqliteStore*>(&world.Store());
    // A snapshot still running (a large save on a slow disk) is let finish; the next frame tries again.
    if (!save || save->StartBackup() || !save->IsBackingUp())
    {
        m_played = 0.0;
    }
}

} // namespace Com::Orvane::Core
