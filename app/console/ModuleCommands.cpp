// `state` gains the field each feature module reports on itself in its row of the module table
// (game/boot/GameModules.cpp), so a new module needs no console file of its own for it.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/boot/GameModules.h"

namespace lapmerge {

void RegisterModuleCommands()
{
    for (const auto& module : GameModules())
    {
        for (const auto& field : module.state)
        {
            Console::AddStateField(field.name, [name = std::string(field.name), make = field.make](
                                                   GameRun&, nlohmann::json& s) { s[name] = make(); });
        }
    }
}

} // namespace lapmerge
