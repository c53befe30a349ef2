/*
 * Starts the board's commands in a fixed order when the facade is initialised. InitFramework runs
 * the base set-up, starts TrackIncome, then takes the names of CommandOrder one at a time: it
 * looks up the type, registers it and sends its message. The names that got through are kept in
 * `started`.
 */
#include "game/modules/mainpage/MainPageFacade.h"
#include "game/board/TrackIncome.h"

#include "engine/core/World.h"
#include "game/core/OVDebug.h"
#include "game/modules/mainpage/MainPageModel.h"

namespace Com::Orvane::Scripts::Module::MainPage {

MainPageFacade& MainPageFacade::Instance()
{
    return engine::World::Current().Get<MainPageFacade>();
}

const std::vector<std::string>& MainPageFacade::CommandOrder()
{
    static const std::vector<std::string> order = {"TarmacCommand",  "ParkLotsCommand", "InitCarCommand",
                                                   "UAVCommand",     "OriginCommand",   "GuideCommand",
                                                   "MainPageCommand"};
    return order;
}

void MainPageFacade::InitFramework()
{
    Facade::InitFramework();
    // The multipliers are there before the first vehicle runs.
    TrackIncome::Instance().Start();
    for (const auto& name : CommandOrder())
    {
        Core::CommandType type = Core::CommandType::Named(name);
        // A name without a registered type is logged and passed over, so the ones after it still
        // start.
        if (!type)
        {
            Core::OVDebug::Log("主界面命令未注册: " + name);
            continue;
        }
        RegisterCommand(name, type);
        // Sent before the next name is registered, so a command cannot count on this loop having
        // registered the later ones.
        SendMessageCommand(name);
        started.push_back(name);
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
