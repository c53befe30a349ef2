/*
 * Gives access to the mail facade that the current world holds.
 */
#include "game/modules/email/EmailFacade.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Email {

EmailFacade& EmailFacade::Instance()
{
    return engine::World::Current().Get<EmailFacade>();
}

} // namespace Com::Orvane::Scripts::Module::Email
