/*
 * Registers the shop page as a view and its grid cell as a component, the cell under its FullName.
 */
#include "game/modules/shop/ShopModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/shop/ShopView.h"
#include "game/modules/shop/ShopViewRenderItem.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Shop;

void RegisterShopModule()
{
    RegisterView<ShopView>();
    engine::ComponentRegistry::Register<ShopViewRenderItem>(ShopViewRenderItem::FullName);
}
