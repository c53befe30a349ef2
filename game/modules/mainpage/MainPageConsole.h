#pragma once
// What the automation console needs of the main page: its buttons by name and the texts it shows.
#include <nlohmann/json.hpp>

#include <string>

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageConsole
{
  public:
    // The UI path (under "MainWindow") of a main page button: "buy", "role", "diamond", "bigcoin"
    // or a feature button's ClickEnum name. False with a reason when it is not on the page.
    static bool ButtonPath(const std::string& name, std::string& path, std::string& error);
    // The page's texts and buttons, or null while the page does not exist.
    static nlohmann::json State();
};

} // namespace Com::Orvane::Scripts::Module::MainPage
