/*
 * Looks up the ShopDefinition held by the current World; callers share its one bound function.
 */
#include "game/modules/shop/ShopDefinition.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Shop {

ShopDefinition& ShopDefinition::Instance()
{
    return engine::World::Current().Get<ShopDefinition>();
}

} // namespace Com::Orvane::Scripts::Module::Shop
