#pragma once
// Ways out of the profile into other screens; a screen that is not in the game yet says so.
#include <string>

namespace Com::Orvane::Scripts::Module::InformationPage {

struct ProfileLinks
{
    static constexpr const char* ShopView = "Com.Orvane.Scripts.Module.Shop.ShopView";
    static constexpr const char* TaskView = "Com.Orvane.Scripts.Module.Task.TaskView";

    // Opens the view on the Menu layer, or shows "Coming soon".
    static void OpenMenu(const std::string& fullName);
    // The shop turned to its equipment tab.
    static void OpenShopEquipment();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
