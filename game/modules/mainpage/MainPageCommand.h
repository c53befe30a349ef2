#pragma once
// Routes the main page's button clicks to their screens, each opened on the menu layer.
#include "game/core/Controller.h"
#include "game/modules/mainpage/MainPageEvent.h"

#include <string>

namespace Com::Orvane::Scripts::Module::MainPage {

// A button of the main page and the screen it opens: its id (a row of the unlock table, or one of
// the top bar's own buttons from 101), its name ("ShopButton", also its node's and red dot's) and
// the full name of its view (empty for a button that opens none).
struct ScreenButton
{
    int id;
    const char* name;
    const char* view;
};

class MainPageCommand : public Core::ControllerCommand
{
  public:
    void Execute(Core::IMessage& message) override;
    void MainPageClickHandler(MainPageEvent& e);

    // Adds a button's route; the start-up adds every module's before the first world is built.
    static void AddRoute(const ScreenButton& button);
    // The full name of the view a button opens; empty for an id without a screen.
    static std::string ScreenOf(ClickEnum id);
    // The name of an id ("ShopButton"), empty for an unknown id.
    static std::string NameOf(int id);
};

} // namespace Com::Orvane::Scripts::Module::MainPage
