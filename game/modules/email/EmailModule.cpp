/*
 * Registers the two mail views by type and their two grid row components by name; each name is the
 * string that class's TypeName returns, so the two have to change together.
 */
#include "game/modules/email/EmailModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/email/EmailContentView.h"
#include "game/modules/email/EmailRewardRenderItem.h"
#include "game/modules/email/EmailView.h"
#include "game/modules/email/EmailViewRenderItem.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Email;

void RegisterEmailModule()
{
    RegisterView<EmailView>();
    RegisterView<EmailContentView>();
    engine::ComponentRegistry::Register<EmailViewRenderItem>("EmailViewRenderItem");
    engine::ComponentRegistry::Register<EmailRewardRenderItem>("EmailRewardRenderItem");
}
