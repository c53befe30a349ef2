/*
 * Turns a click on a main page button into a request to open its screen. AddRoute fills one table
 * shared by all instances, and Execute subscribes the handler to MainPageEvent::CLICK. The handler
 * looks up the clicked id in the table and, if its checks pass, dispatches a ViewEvent for the
 * menu layer.
 */
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/core/LanguageManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewEvent.h"
#include "game/ui/ViewType.h"

#include <algorithm>
#include <vector>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
// Filled by registration before the first world; it holds no game state.
std::vector<ScreenButton>& Routes()
{
    // A function-local static is built on first use, so AddRoute works however early in the
    // start-up it is called.
    static std::vector<ScreenButton> routes;
    return routes;
}
} // namespace

void MainPageCommand::Execute(Core::IMessage& /*message*/)
{
    // The listener added below calls back into this object, so the command has to outlive Execute.
    KeepAlive();
    Core::EventBus::GetDispatcher().AddEventListener<MainPageEvent>(
        MainPageEvent::CLICK, engine::Listen(this, &MainPageCommand::MainPageClickHandler));
}

void MainPageCommand::AddRoute(const ScreenButton& button)
{
    auto& routes = Routes();
    // Ids stay unique: adding one again replaces its route in place, so the lookups, which stop at
    // the first match, find the newest.
    auto same = std::find_if(routes.begin(), routes.end(), [&](const auto& r) { return r.id == button.id; });
    if (same != routes.end())
    {
        *same = button;
        return;
    }
    routes.push_back(button);
}

std::string MainPageCommand::ScreenOf(ClickEnum id)
{
    for (const auto& r : Routes())
    {
        if (r.id == static_cast<int>(id))
        {
            // The text becomes a std::string here, so a route without a screen needs an empty
            // literal, not a null pointer.
            return r.view;
        }
    }
    return {};
}

std::string MainPageCommand::NameOf(int id)
{
    for (const auto& r : Routes())
    {
        if (r.id == id)
        {
            return r.name;
        }
    }
    return {};
}

void MainPageCommand::MainPageClickHandler(MainPageEvent& e)
{
    std::string view = ScreenOf(e.ClickID);
    // An unknown id and a route with an empty view both end here, with a log line and nothing
    // opened.
    if (view.empty())
    {
        Core::OVDebug::Log("主界面点击出错");
        return;
    }
    // This comes before the registry check, so without new mail the player gets this notice even
    // if the mail screen is not registered.
    if (e.ClickID == ClickEnum::EmailButton && !Player::PlayerInfoModel::Instance().HasNewEmail())
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_mail"));
        return;
    }
    if (!Core::ViewRegistry::Has(view))
    {
        // The screen comes with a later feature; say so rather than doing nothing.
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_coming_soon"));
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType{view}, Core::LayerEnum::Menu));
}

} // namespace Com::Orvane::Scripts::Module::MainPage
