#include "game/modules/mainpage/MainPageConsole.h"

#include "engine/scene/GameObject.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/ui/BasicViewManager.h"

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
MainPageView* Page()
{
    auto* manager = Core::BasicViewManager::Instance();
    return manager ? static_cast<MainPageView*>(manager->FindView(MainPageView::FullName)) : nullptr;
}
} // namespace

bool MainPageConsole::ButtonPath(const std::string& name, std::string& path, std::string& error)
{
    MainPageView* page = Page();
    if (!page)
    {
        error = "the main page is not open";
        return false;
    }
    engine::GameObject* node = page->ButtonNode(name);
    if (!node)
    {
        error = "main page has no button '" + name +
                "' (buy, role, diamond, bigcoin or an unlocked feature button such as ShopButton)";
        return false;
    }
    // The console's UI paths start below the outer "MainWindow" root.
    path = node->Path();
    path.erase(0, path.find('/') + 1);
    return true;
}

nlohmann::json MainPageConsole::State()
{
    MainPageView* page = Page();
    return page ? page->Snapshot() : nlohmann::json();
}

} // namespace Com::Orvane::Scripts::Module::MainPage
