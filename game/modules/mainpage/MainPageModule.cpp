/*
 * Makes the page's view, command and three components known to the registries that look them up,
 * each component and the command under a string key.
 */
#include "game/modules/mainpage/MainPageModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/core/Controller.h"
#include "game/modules/mainpage/MainPageBinHover.h"
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/modules/mainpage/MainPageItem.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::MainPage;

void RegisterMainPageModule()
{
    RegisterView<MainPageView>();
    engine::ComponentRegistry::Register<MainPageBinHover>("MainPageBinHover");
    CommandFactory::Register(CommandType::Of<MainPageCommand>("MainPageCommand"));
    // This key and BuffItem's equal what their classes return from TypeName(), so rename both
    // together.
    engine::ComponentRegistry::Register<MainPageItem>("MainPageItem");
    engine::ComponentRegistry::Register<BuffItem>("BuffItem");
}
