/*
 * Registers the guide view by type and the guide command under the text name "GuideCommand", which
 * ties the tutorial into the shared registries.
 */
#include "game/modules/guide/GuideModule.h"

#include "engine/scene/GameObject.h"
#include "game/core/Controller.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Core;
using namespace Com::Orvane::Scripts::Module::Guide;

void RegisterGuideModule()
{
    RegisterView<GuideView>();
    CommandFactory::Register(CommandType::Of<GuideCommand>("GuideCommand"));
}
