// The module table: the facades start in the order the loading needs, and every row's buttons
// name a registered screen under an id no other button takes.
#include "game/boot/GameModules.h"
#include "game/core/Facade.h"
#include "game/modules/levelup/LevelUpFacade.h"
#include "game/modules/mainpage/MainPageFacade.h"
#include "game/modules/shop/ShopFacade.h"
#include "game/modules/task/TaskFacade.h"
#include "game/modules/turntable/TurntableFacade.h"
#include "game/modules/unlockhero/UnlockHeroFacade.h"
#include "game/ui/ViewType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace Module = Com::Orvane::Scripts::Module;
using Com::Orvane::Core::FacadeRegistry;

TEST(GameModules, FacadesStartInLoadingOrderAndButtonsOpenRegisteredScreens)
{
    // The main page's facade brings up the board, which the others' start-up work needs.
    const std::vector<FacadeRegistry::Starter> order = {
        FacadeRegistry::Start<Module::MainPage::MainPageFacade>,
        FacadeRegistry::Start<Module::Shop::ShopFacade>,
        FacadeRegistry::Start<Module::Task::TaskFacade>,
        FacadeRegistry::Start<Module::Turntable::TurntableFacade>,
        FacadeRegistry::Start<Module::LevelUp::LevelUpFacade>,
        FacadeRegistry::Start<Module::UnlockHero::UnlockHeroFacade>,
    };
    EXPECT_EQ(FacadeRegistry::All(), order);

    std::set<int> ids;
    std::set<std::string> folders;
    for (const auto& m : GameModules())
    {
        EXPECT_TRUE(folders.insert(m.folder).second) << m.folder << " has two rows";
        for (const auto& b : m.buttons)
        {
            EXPECT_TRUE(ids.insert(b.id).second) << "button " << b.id << " of " << m.folder << " is taken";
            EXPECT_EQ(Module::MainPage::MainPageCommand::NameOf(b.id), b.name);
            if (*b.view)
            {
                EXPECT_TRUE(Com::Orvane::Core::ViewRegistry::Has(b.view)) << b.view << " of " << m.folder;
            }
        }
    }
}

} // namespace
