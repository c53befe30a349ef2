/*
 * Registers the reward page and the special reward banner as views, and the phase reward item as a
 * component.
 */
#include "game/modules/reward/RewardModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/reward/PhaseAwardItem.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/modules/reward/SpecialRewardView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Reward;

void RegisterRewardModule()
{
    RegisterView<RewardPageView>();
    RegisterView<SpecialRewardView>();
    // The string matches what PhaseAwardItem::TypeName() returns.
    engine::ComponentRegistry::Register<PhaseAwardItem>("PhaseAwardItem");
}
