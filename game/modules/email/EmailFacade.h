#pragma once
// The mail module's facade. It registers no commands: the main page opens the mail list.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Email {

class EmailFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailFacade";
    static EmailFacade& Instance();
    EmailFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::Email
