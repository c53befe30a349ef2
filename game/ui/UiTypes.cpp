/*
 * Ties component names to the UI classes that implement them, through the engine's component
 * registry.
 */
#include "game/ui/UiTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ui/CanvasSetting.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/InfiniteScrollArea.h"
#include "game/ui/InfiniteScrollItem.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"
#include "game/ui/OVSwitch.h"
#include "game/ui/OVText.h"
#include "game/ui/OVTextSpace.h"
#include "game/ui/OVToggle.h"
#include "game/ui/PanelFit.h"
#include "game/ui/ResizeFullScreen.h"
#include "game/ui/UIBackground.h"
#include "game/ui/UIInfoCamera.h"

using namespace Com::Orvane::Core;

// Each string is the name its class is looked up by, so it has to match the name used in the data
// exactly. For UIInfoCamera, UIBackground and ResizeFullScreen it is also what TypeName() returns;
// keep the two equal when renaming. A new UI component that is to be created by name needs a line
// here as well as its include above.
void RegisterUiTypes()
{
    engine::ComponentRegistry::Register<UIInfoCamera>("UIInfoCamera");
    engine::ComponentRegistry::Register<OVGridLayout>("OVGridLayout");
    engine::ComponentRegistry::Register<OVButton>("OVButton");
    engine::ComponentRegistry::Register<OVSwitch>("OVSwitch");
    engine::ComponentRegistry::Register<OVTextSpace>("OVTextSpace");
    engine::ComponentRegistry::Register<CanvasSetting>("CanvasSetting");
    engine::ComponentRegistry::Register<OVToggle>("OVToggle");
    engine::ComponentRegistry::Register<OVGridRender>("OVGridRender");
    engine::ComponentRegistry::Register<OVText>("OVText");
    engine::ComponentRegistry::Register<UIBackground>("UIBackground");
    engine::ComponentRegistry::Register<InfiniteScrollArea>("InfiniteScrollArea");
    engine::ComponentRegistry::Register<InfiniteScrollItem>("InfiniteScrollItem");
    engine::ComponentRegistry::Register<ResizeFullScreen>("ResizeFullScreen");
    engine::ComponentRegistry::Register<PanelFit>("PanelFit");
    engine::ComponentRegistry::Register<CoinCounter>("CoinCounter");
}
