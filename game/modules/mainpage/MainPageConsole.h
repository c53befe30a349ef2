#pragma once
// What the automation console needs of the main page: its buttons by name and the texts it shows.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageView;

class MainPageConsole
{
  public:
    // The UI path (under "MainWindow") of a main page button: "buy", "role", "diamond", "bigcoin"
    // or a feature button's ClickEnum name. False with a reason when it is not on the page.
    static bool ButtonPath(const std::string& name, std::string& path, std::string& error);
    // The page's texts and buttons, or null while the page does not exist.
    static nlohmann::json State();
    // The buy button can be pressed to buy (false while it is greyed or the page does not exist).
    static bool BuyEnabled();

    // What `page` shows: its texts, the buy button, the boost time and badges, the feature buttons.
    static nlohmann::json Snapshot(const MainPageView& page);
    // The button node of a ClickEnum name or of "buy", "role", "diamond", "bigcoin", "currency"; nullptr when
    // not there.
    static engine::GameObject* ButtonNode(const MainPageView& page, const std::string& name);
};

} // namespace Com::Orvane::Scripts::Module::MainPage
