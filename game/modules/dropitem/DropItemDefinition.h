#pragma once
// Rewards book coin and diamond pieces here; the main page releases them when it is bare again, and
// the bound controller drops them. The amounts themselves are credited by the rewards.
#include "engine/core/Object.h"
#include "game/modules/dropitem/DropItemType.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::DropItem {

class DropItemInfo;

class DropItemDefinition
{
  public:
    static DropItemDefinition& Instance();

    // Books num more pieces of the type.
    static void Drop(DropItemType itemType, int num);
    // Releases every booking: one sound per type with pieces, then the drop.
    static void InvokeDrop();
    // Starts the full-screen overlay, or extends it while it runs.
    static void ExecuteFullScreenDrop();

    // For `state`: pieces booked by type name, and pieces shown and not yet home.
    static nlohmann::json State();

    std::map<DropItemType, int> readyDropStack;
    std::map<std::string, std::vector<engine::Ref<DropItemInfo>>> readyItems;
    std::function<void(DropItemType, int)> dropFunc;
    std::function<void()> FullScreenDrop;
    int inFlight = 0;
};

} // namespace Com::Orvane::Scripts::Module::DropItem
