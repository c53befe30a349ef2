/*
 * Keeps one instance in the current World and passes a mail on only while a show function is
 * bound, since calling an empty std::function throws.
 */
#include "game/modules/email/EmailContentDefinition.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Email {

EmailContentDefinition& EmailContentDefinition::Instance()
{
    return engine::World::Current().Get<EmailContentDefinition>();
}

void EmailContentDefinition::SetEmailContentViewData(const EmailInfo& info)
{
    if (setEmailContentViewDataFunc)
    {
        setEmailContentViewDataFunc(info);
    }
}

} // namespace Com::Orvane::Scripts::Module::Email
