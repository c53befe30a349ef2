#pragma once
// The game's feature modules, one row each. What the rest of the game must know of a module comes
// from its row: the start-up registers its types, starts its facade and installs its hooks from
// here, the main page routes its buttons from here, the save check adds its saved numbers' domains
// from here, and the console adds its `state` field from here. The rows are in start order: the
// facades start, and the hooks are installed, in this order.
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/player/SavedValueCheck.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Com::Orvane::Core {
class Facade;
}

// A field of the console's `state` that a module reports on itself.
struct ModuleStateField
{
    const char* name;
    nlohmann::json (*make)();
};

struct GameModule
{
    // The module's folder under game/modules/.
    const char* folder;
    // Registers its views, components and commands by name (its Register<Module>Module()).
    void (*registerTypes)() = nullptr;
    // Its facade, started by the loading screen; none for most modules.
    Com::Orvane::Core::Facade& (*facade)() = nullptr;
    // Sets up, in each world before anything runs, what it hooks into below it.
    void (*install)() = nullptr;
    // The main page's buttons that open its screens.
    std::vector<Com::Orvane::Scripts::Module::MainPage::ScreenButton> buttons = {};
    // The domains of its own saved numbers.
    std::vector<Com::Orvane::Scripts::Module::Player::SavedValueDomain> savedValues = {};
    // What the console's `state` shows of it.
    std::vector<ModuleStateField> state = {};
};

const std::vector<GameModule>& GameModules();

// Hands every row's facade, buttons and domains to the registries below; called once, with the
// types' registration, before the first world is built.
void RegisterGameModules();

// Runs every row's hook in the current world (the start-up, before anything runs).
void InstallGameModules();
