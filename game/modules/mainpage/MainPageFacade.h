#pragma once
// The main page's facade: starts the board commands, in their order, when the facades start.
#include "game/core/Facade.h"

#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.MainPage.MainPageFacade";
    static MainPageFacade& Instance();
    MainPageFacade() { Construct(); }
    void InitFramework() override;

    // The board commands in the order they are started; those not built yet are skipped.
    static const std::vector<std::string>& CommandOrder();
    // The names that were started, in order.
    std::vector<std::string> started;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
