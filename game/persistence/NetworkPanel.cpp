/*
 * Turns the result of the latest server exchange into a warning flag through a one-second
 * repeating check. Start arms it once, and each Tick either clears the count or raises it.
 */
#include "game/persistence/NetworkPanel.h"

#include "engine/core/World.h"
#include "game/core/ETimer.h"
#include "game/persistence/HttpManager.h"
#include "game/persistence/RequestDomain.h"

namespace Com::Orvane::Core {

NetworkPanel& NetworkPanel::Instance()
{
    return engine::World::Current().Get<NetworkPanel>();
}

void NetworkPanel::Start()
{
    if (m_started || !RequestDomain::HasHost())
    {
        return;
    }
    m_started = true;
    m_shown = false;
    m_NotReachable = 0;
    ETimer::InvokeRepeating([this] { Tick(); }, 1.0f, 1.0f);
}

void NetworkPanel::Tick()
{
    if (HttpManager::GetStats().lastReached)
    {
        m_shown = false;
        m_NotReachable = 0;
        return;
    }
    ++m_NotReachable;
    // Ticks 1 to 60 stay quiet; the 61st failure in a row shows the warning.
    if (m_NotReachable > 60)
    {
        m_shown = true;
    }
}

} // namespace Com::Orvane::Core
