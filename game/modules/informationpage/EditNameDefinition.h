#pragma once

namespace Com::Orvane::Scripts::Module::InformationPage {

class EditNameDefinition
{
  public:
    // Opens the rename popup on Top.
    static void OpenEditNameWindow();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
