#pragma once
// Hands a mail to the open mail popup: the popup binds its show function when it opens.
#include "game/modules/email/EmailInfo.h"

#include <functional>

namespace Com::Orvane::Scripts::Module::Email {

class EmailContentDefinition
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailContentDefifition";
    static EmailContentDefinition& Instance();

    using SetDataFunc = std::function<void(const EmailInfo&)>;

    void BindSetEmailContentViewDataFunc(SetDataFunc func) { setEmailContentViewDataFunc = std::move(func); }
    // Shows `info` in the mail popup; nothing when none is open.
    void SetEmailContentViewData(const EmailInfo& info);

    SetDataFunc setEmailContentViewDataFunc;
};

} // namespace Com::Orvane::Scripts::Module::Email
