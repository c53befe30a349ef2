/*
 * Passes a mail to whichever show function is bound, so the sender needs no reference to the
 * popup; with none bound the mail is dropped.
 */
#include "game/modules/email/EmailContentDefifition.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Email {

EmailContentDefifition& EmailContentDefifition::Instance()
{
    return engine::World::Current().Get<EmailContentDefifition>();
}

void EmailContentDefifition::SetEmailContentViewData(const EmailInfo& info)
{
    if (setEmailContentViewDataFunc)
    {
        setEmailContentViewDataFunc(info);
    }
}

} // namespace Com::Orvane::Scripts::Module::Email
