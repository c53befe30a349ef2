/*
 * Registers the module's three components under the same names their TypeName() returns, tying
 * each name to its class. Keep both spellings in step when renaming one.
 */
#include "game/modules/dropitem/DropItemModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/dropitem/DropItemInfo.h"
#include "game/modules/dropitem/DropItemsController.h"
#include "game/modules/dropitem/DropItemsTarget.h"

using namespace Com::Orvane::Scripts::Module::DropItem;

void RegisterDropItemModule()
{
    engine::ComponentRegistry::Register<DropItemsController>("DropItemsController");
    engine::ComponentRegistry::Register<DropItemInfo>("DropItemInfo");
    engine::ComponentRegistry::Register<DropItemsTarget>("DropItemsTarget");
}
