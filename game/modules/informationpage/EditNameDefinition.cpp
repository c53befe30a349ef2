/*
 * Requests the rename popup with an OPEN event on the shared dispatcher, so callers need to know
 * neither the view class nor its layer.
 */
#include "game/modules/informationpage/EditNameDefinition.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/informationpage/EditNameView.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

void EditNameDefinition::OpenEditNameWindow()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<EditNameView>(), Core::LayerEnum::Top));
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
