#include "game/modules/email/EmailModule.h"

#include "game/modules/email/EmailDefinition.h"
#include "game/persistence/DataSyncManager.h"

void RegisterEmailModule()
{
    // The sync driver sits below the modules; the mail module hands it its check.
    Com::Orvane::Core::DataSyncManager::SetMailCheck(
        [] { Com::Orvane::Scripts::Module::Email::EmailDefinition::Instance().PollingMail(); });
}
