#pragma once

namespace Com::Orvane::Scripts::Module::InfomationPage {

class EditNameDefinition
{
  public:
    // Opens the rename popup on Top.
    static void OpenEditNameWindow();
};

} // namespace Com::Orvane::Scripts::Module::InfomationPage
