/*
 * Registers the offline popup's view type through one free function, outside any namespace.
 */
#include "game/modules/offline/OfflineModule.h"

#include "game/modules/offline/OfflineView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Offline;

void RegisterOfflineModule()
{
    RegisterView<OfflineView>();
}
