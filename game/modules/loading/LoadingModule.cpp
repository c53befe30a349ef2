/*
 * Registers the loading screen's view class through one free function.
 */
#include "game/modules/loading/LoadingModule.h"

#include "game/modules/loading/LoadingView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Loading;

void RegisterLoadingModule()
{
    RegisterView<LoadingView>();
}
