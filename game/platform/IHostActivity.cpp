/*
 * Keeps one shared activity in a slot of the current world; a lookup that finds the slot empty
 * fills it with a desktop activity.
 */
#include "game/platform/IHostActivity.h"

#include "engine/core/World.h"
#include "game/platform/DesktopHostActivity.h"

namespace Com::Orvane::Core {

namespace {
// Where the world keeps its activity.
struct HostActivitySlot
{
    std::shared_ptr<IHostActivity> activity;
};
} // namespace

std::shared_ptr<IHostActivity> IHostActivity::Current()
{
    auto& slot = engine::World::Current().Get<HostActivitySlot>();
    if (!slot.activity)
    {
        slot.activity = std::make_shared<DesktopHostActivity>();
    }
    return slot.activity;
}

void IHostActivity::Install(std::shared_ptr<IHostActivity> activity)
{
    // A null pointer empties the slot, so the next Current() makes a desktop activity.
    engine::World::Current().Get<HostActivitySlot>().activity = std::move(activity);
}

} // namespace Com::Orvane::Core
