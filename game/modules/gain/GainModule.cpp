/*
 * Registers the buff shop's view by type and its row component under FullName, the same string
 * that its TypeName returns.
 */
#include "game/modules/gain/GainModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/gain/GainView.h"
#include "game/modules/gain/GainViewRenderItem.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Gain;

void RegisterGainModule()
{
    RegisterView<GainView>();
    engine::ComponentRegistry::Register<GainViewRenderItem>(GainViewRenderItem::FullName);
}
