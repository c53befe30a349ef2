#include "game/modules/timeprop/TimePropModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/timeprop/TimePropRenderItem.h"
#include "game/modules/timeprop/TimePropView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::TimeProp;

void RegisterTimePropModule()
{
    RegisterView<TimePropView>();
    engine::ComponentRegistry::Register<TimePropRenderItem>(TimePropRenderItem::FullName);
}
