#pragma once
// Routes the main page's button clicks to their screens, each opened on the menu layer.
#include "game/core/Controller.h"
#include "game/modules/mainpage/MainPageEvent.h"

#include <string>

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageCommand : public Core::ControllerCommand
{
  public:
    void Execute(Core::IMessage& message) override;
    void MainPageClickHandler(MainPageEvent& e);

    // The full name of the view a button opens; empty for an id without a screen.
    static std::string ScreenOf(ClickEnum id);
    // The ClickEnum name of an id ("ShopButton"), empty for an unknown id.
    static std::string NameOf(int id);
};

} // namespace Com::Orvane::Scripts::Module::MainPage
