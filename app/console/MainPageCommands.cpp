// `state` gains "mainPage": the texts the main page shows (gold, diamonds, currency, income, name,
// level, buy price and whether it can be bought, boost time and badges, feature buttons). The
// buttons themselves are clicked with `click main:NAME`.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/modules/mainpage/MainPageConsole.h"

namespace lapmerge {

void RegisterMainPageCommands()
{
    Console::AddStateField("mainPage", [](GameRun&, nlohmann::json& state) {
        state["mainPage"] = Com::Orvane::Scripts::Module::MainPage::MainPageConsole::State();
    });
}

} // namespace lapmerge
