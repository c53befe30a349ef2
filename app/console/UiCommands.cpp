// Console commands on the UI, addressed as ui:PATH under the scene node "MainWindow" (for example
// ui:Menu/ShopView/CloseButton): click (a tap at the element's centre through the world's input, so
// it takes the player's route and plays out over the next two frames), type TEXT into an input
// field, scroll a scroll view to a normalized position. Any open view is also reached by its bound
// fields: click view:VIEW/FIELD, type view:VIEW/FIELD TEXT, inspect view:VIEW. `state` gains the
// open views by layer, the open-view count and the open-layer set.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerWiring.h"
#include "game/modules/mainpage/MainPageConsole.h"
#include "game/ui/UiConsole.h"
#include "game/ui/ViewConsole.h"

#include <cmath>
#include <cstdlib>

namespace lapmerge {
namespace {

using Com::Orvane::Core::UiConsole;
using Com::Orvane::Core::ViewConsole;

// The path after "ui:", or false when the argument does not name a UI element.
bool UiPath(const std::string& arg, std::string& path)
{
    static const std::string prefix = "ui:";
    if (arg.rfind(prefix, 0) != 0 || arg.size() == prefix.size())
    {
        return false;
    }
    path = arg.substr(prefix.size());
    return true;
}

std::string Click(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    std::string path;
    if (a.size() == 1 && a[0].rfind("view:", 0) == 0)
    {
        // A field of an open view: the same tap, at wherever its element is now.
        std::string error;
        engine::GameObject* node = ViewConsole::Resolve(a[0].substr(5), error);
        if (!node || !ViewConsole::Click(a[0].substr(5), error))
        {
            return error;
        }
        path = ViewConsole::UiPath(node);
        out["path"] = path;
    }
    else if (a.size() == 1 && a[0].rfind("main:", 0) == 0)
    {
        // A main page button by its name: the same tap, at wherever the button is now.
        std::string error;
        if (!Com::Orvane::Scripts::Module::MainPage::MainPageConsole::ButtonPath(a[0].substr(5), path, error))
        {
            return error;
        }
        out["path"] = path;
    }
    else if (a.size() != 1 || !UiPath(a[0], path))
    {
        return "usage: click ui:PATH (an element under MainWindow), click main:NAME (a main page button) or "
               "click view:VIEW/FIELD (what an open view binds under that field)";
    }
    std::string error;
    if (a[0].rfind("view:", 0) != 0 && !UiConsole::Click(path, &error))
    {
        return error;
    }
    auto& world = engine::World::Current();
    glm::vec2 at = engine::ui::PointerWiring::FromUi(
        world, engine::ui::EventSystem::ScreenCenter(UiConsole::Find(path)));
    out["at"] = {at.x, at.y};
    return {};
}

std::string Type(GameRun&, const std::vector<std::string>& a, nlohmann::json&)
{
    std::string path;
    std::string error;
    if (a.size() == 2 && !engine::IsValidUtf8(a[1]))
    {
        return "type: the text is not valid UTF-8";
    }
    if (a.size() == 2 && a[0].rfind("view:", 0) == 0)
    {
        return ViewConsole::Type(a[0].substr(5), a[1], error) ? std::string() : error;
    }
    if (a.size() != 2 || !UiPath(a[0], path))
    {
        return "usage: type ui:PATH TEXT or type view:VIEW/FIELD TEXT (quote a text with spaces)";
    }
    return UiConsole::Type(path, a[1], &error) ? std::string() : error;
}

std::string Scroll(GameRun&, const std::vector<std::string>& a, nlohmann::json&)
{
    std::string path;
    if (a.size() != 2 || !UiPath(a[0], path))
    {
        return "usage: scroll ui:PATH POSITION (0 to 1)";
    }
    char* end = nullptr;
    float v = std::strtof(a[1].c_str(), &end);
    if (a[1].empty() || *end != '\0' || !std::isfinite(v) || v < 0.0f || v > 1.0f)
    {
        return "usage: scroll ui:PATH POSITION (0 to 1)";
    }
    std::string error;
    return UiConsole::Scroll(path, v, &error) ? std::string() : error;
}

std::string Inspect(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    if (a.size() != 1 || a[0].rfind("view:", 0) != 0 || a[0].size() == 5)
    {
        return "usage: inspect view:VIEW (an open view by its class name, for example OfflineView)";
    }
    std::string error;
    nlohmann::json fields = ViewConsole::Inspect(a[0].substr(5), error);
    if (fields.is_null())
    {
        return error;
    }
    out.update(fields);
    return {};
}

} // namespace

void RegisterUiCommands()
{
    Console::Register("inspect", Inspect);
    Console::Register("click", Click);
    Console::Register("type", Type);
    Console::Register("scroll", Scroll);
    for (const char* field : {"views", "openViewNum", "layers"})
    {
        std::string name = field;
        Console::AddStateField(
            name, [name](GameRun&, nlohmann::json& state) { state[name] = UiConsole::State()[name]; });
    }
}

} // namespace lapmerge
