/*
 * Holds booked pieces until InvokeDrop hands them, type by type, to the function the controller
 * has bound. The bookings and both functions sit in one instance taken from the current world, so
 * those who book and the controller meet there without knowing each other.
 */
#include "game/modules/dropitem/DropItemDefinition.h"

#include "engine/core/World.h"
#include "game/modules/dropitem/DropItemsController.h"
#include "game/ui/AudioManager.h"

namespace Com::Orvane::Scripts::Module::DropItem {

DropItemDefinition& DropItemDefinition::Instance()
{
    return engine::World::Current().Get<DropItemDefinition>();
}

void DropItemDefinition::Drop(DropItemType itemType, int num)
{
    // A type not booked yet starts from zero.
    Instance().readyDropStack[itemType] += num;
}

void DropItemDefinition::InvokeDrop()
{
    auto& self = Instance();
    // The map is emptied first: a drop function that books again must not be cleared with this batch.
    auto stack = std::move(self.readyDropStack);
    // A moved-from map may still hold something, so it is emptied explicitly.
    self.readyDropStack.clear();
    for (const auto& [type, count] : stack)
    {
        if (count > 0)
        {
            Core::AudioManager::Instance().Play(type == DropItemType::Coins ? "AddGold" : "AddDiamond");
        }
        // With no function bound the batch is gone, since the map was already emptied.
        if (self.dropFunc)
        {
            self.dropFunc(type, count);
        }
    }
}

void DropItemDefinition::ExecuteFullScreenDrop()
{
    if (auto& f = Instance().FullScreenDrop)
    {
        f();
    }
}

nlohmann::json DropItemDefinition::State()
{
    auto& self = Instance();
    nlohmann::json booked = nlohmann::json::object();
    for (const auto& [type, count] : self.readyDropStack)
    {
        booked[DropItemTypeName(type)] = count;
    }
    nlohmann::json out = {{"booked", booked}, {"inFlight", self.inFlight}};
    if (auto* c = DropItemsController::Find())
    {
        out["fullScreen"] = c->fullScreenDropping;
    }
    return out;
}

} // namespace Com::Orvane::Scripts::Module::DropItem
