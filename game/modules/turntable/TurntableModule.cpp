/*
 * Registers the popup as a view, and three components by name: the refill clock, one item of the
 * reward strip and the wheel itself. The clock and the wheel are parts the popup binds from its
 * template.
 */
#include "game/modules/turntable/TurntableModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/turntable/TurntableRealTime.h"
#include "game/modules/turntable/TurntableRewardItem.h"
#include "game/modules/turntable/TurntableView.h"
#include "game/modules/turntable/TurntableWheel.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Turntable;

void RegisterTurntableModule()
{
    RegisterView<TurntableView>();
    engine::ComponentRegistry::Register<TurntableRealTime>("TurntableRealTime");
    engine::ComponentRegistry::Register<TurntableRewardItem>("TurntableRewardItem");
    engine::ComponentRegistry::Register<TurntableWheel>("TurntableWheel");
}
