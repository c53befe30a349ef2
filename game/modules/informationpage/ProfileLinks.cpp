/*
 * Sends the player from the profile to other screens by dispatching OPEN events for the Menu
 * layer.
 */
#include "game/modules/informationpage/ProfileLinks.h"
#include "game/core/LanguageManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/shop/ShopView.h"
#include "game/ui/ViewEvent.h"
#include "game/ui/ViewType.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

void ProfileLinks::OpenMenu(const std::string& fullName)
{
    // The check comes before the event, so an unregistered name ends in the alert and no OPEN is
    // sent.
    if (!Core::ViewRegistry::Has(fullName))
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_coming_soon"));
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType{fullName}, Core::LayerEnum::Menu));
}

void ProfileLinks::OpenShopEquipment()
{
    auto data = std::make_shared<Core::ViewData>();
    data->viewData[Shop::ShopView::PageKey] = "2";
    // Here ShopView is this struct's name string, while Shop::ShopView above is the view class
    // that owns PageKey.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType{ShopView}, data, Core::LayerEnum::Menu));
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
