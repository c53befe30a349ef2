/*
 * Announces the two windows through RegisterView, and the pack cell straight to the component
 * registry under the short name in DiamondRenderItem::FullName.
 */
#include "game/modules/currency/CurrencyModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/currency/CurrencyView.h"
#include "game/modules/currency/DiamondRenderItem.h"
#include "game/modules/currency/DiamondView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Currency;

void RegisterCurrencyModule()
{
    RegisterView<DiamondView>();
    RegisterView<CurrencyView>();
    engine::ComponentRegistry::Register<DiamondRenderItem>(DiamondRenderItem::FullName);
}
