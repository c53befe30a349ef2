/*
 * Turns clicks on the main page's buttons into screens or notices. Execute subscribes
 * MainPageClickHandler to the CLICK event; the handler finds the view name in the kRoutes table
 * through ScreenOf, then dispatches an OPEN event, or shows an alert when there is no new mail or
 * the view is not registered. NameOf reads the same table for the button names.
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

#include <array>
#include <utility>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
struct Route
{
    ClickEnum id;
    const char* name;
    const char* view;
};
// Both lookups take the first row whose id matches. Two ids may share a view, as TimeButton and
// BigCoinButton do, so a view name does not lead back to one button. The array size must equal the
// number of rows: a larger one leaves rows with null names, from which no std::string can be made.
constexpr std::array<Route, 13> kRoutes{{
    {ClickEnum::RankButton, "RankButton", "Com.Orvane.Scripts.Module.Rank.RankView"},
    {ClickEnum::TurntableButton, "TurntableButton", "Com.Orvane.Scripts.Module.Turntable.TurntableView"},
    {ClickEnum::TimeButton, "TimeButton", "Com.Orvane.Scripts.Module.TimeProp.TimePropView"},
    {ClickEnum::TaskButton, "TaskButton", "Com.Orvane.Scripts.Module.Task.TaskView"},
    {ClickEnum::GainUpButton, "GainUpButton", "Com.Orvane.Scripts.Module.Gain.GainView"},
    {ClickEnum::EmailButton, "EmailButton", "Com.Orvane.Scripts.Module.Email.EmailView"},
    {ClickEnum::CurrencyButton, "CurrencyButton", "Com.Orvane.Scripts.Module.Currency.CurrencyView"},
    {ClickEnum::SpeedButton, "SpeedButton", "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpView"},
    // The big coin is a way to coins in hand: the time props, which pay hours of income at once.
    {ClickEnum::BigCoinButton, "BigCoinButton", "Com.Orvane.Scripts.Module.TimeProp.TimePropView"},
    {ClickEnum::ShopButton, "ShopButton", "Com.Orvane.Scripts.Module.Shop.ShopView"},
    {ClickEnum::BuyButton, "BuyButton", ""},
    {ClickEnum::DiamondButton, "DiamondButton", "Com.Orvane.Scripts.Module.Currency.DiamondView"},
    {ClickEnum::RoleButton, "RoleButton", "Com.Orvane.Scripts.Module.InfomationPage.InfomationPageView"},
}};
} // namespace

void MainPageCommand::Execute(Core::IMessage& /*message*/)
{
    // The listener below points at this command, so the command has to outlive Execute.
    KeepAlive();
    Core::EventBus::GetDispatcher().AddEventListener<MainPageEvent>(
        MainPageEvent::CLICK, engine::Listen(this, &MainPageCommand::MainPageClickHandler));
}

std::string MainPageCommand::ScreenOf(ClickEnum id)
{
    for (const auto& r : kRoutes)
    {
        if (r.id == id)
        {
            return r.view;
        }
    }
    return {};
}

std::string MainPageCommand::NameOf(int id)
{
    for (const auto& r : kRoutes)
    {
        // Compared as integers, so a number outside ClickEnum matches no row and gives an empty
        // name.
        if (static_cast<int>(r.id) == id)
        {
            return r.name;
        }
    }
    return {};
}

void MainPageCommand::MainPageClickHandler(MainPageEvent& e)
{
    std::string view = ScreenOf(e.ClickID);
    // An id missing from the table and a row without a view name both end here.
    if (view.empty())
    {
        Core::OVDebug::Log("主界面点击出错");
        return;
    }
    // Asked before the registry, so an empty mailbox gives the no-mail notice whether or not
    // EmailView is registered.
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
