/*
 * Keeps badges and waiting states in two maps under the same names. SetRedPointActive goes
 * straight to a live badge or else leaves the state in activeState, where AddRedPoint picks it up
 * when the badge registers.
 */
#include "game/modules/redpoint/RedPointDefinition.h"

#include "engine/core/World.h"
#include "game/modules/redpoint/RedPointView.h"

namespace Com::Orvane::Scripts::Module::RedPoint {

RedPointDefinition& RedPointDefinition::Instance()
{
    return engine::World::Current().Get<RedPointDefinition>();
}

RedPointView* RedPointDefinition::Find(const std::string& name) const
{
    auto it = redPoints.find(name);
    return it == redPoints.end() ? nullptr : it->second.Get();
}

void RedPointDefinition::SetRedPointActive(const std::string& name, bool active, const std::string& desc)
{
    if (RedPointView* badge = Find(name))
    {
        // A state given to a live badge is not kept in activeState, so a badge that later replaces
        // this one does not inherit it.
        badge->SetDesc(desc);
        badge->SetShown(active);
        return;
    }
    activeState[name] = WaitActive{active, desc};
}

bool RedPointDefinition::AddRedPoint(const std::string& name, RedPointView* badge)
{
    redPoints[name] = badge;
    auto it = activeState.find(name);
    if (it == activeState.end())
    {
        return false;
    }
    // Moved out before the erase, which destroys the map's element; the state is still needed
    // below. It is consumed even when badge is null.
    WaitActive state = std::move(it->second);
    activeState.erase(it);
    if (badge)
    {
        badge->SetDesc(state.desc);
        badge->SetShown(state.activeState);
    }
    return state.activeState;
}

void RedPointDefinition::RemoveRedPoint(const std::string& name)
{
    redPoints.erase(name);
}

void RedPointDefinition::RemoveRedPoint(const std::string& name, const RedPointView* badge)
{
    auto it = redPoints.find(name);
    // A destroyed entry reads null: it goes too.
    if (it != redPoints.end() && (it->second.Get() == badge || !it->second))
    {
        redPoints.erase(it);
    }
}

} // namespace Com::Orvane::Scripts::Module::RedPoint
