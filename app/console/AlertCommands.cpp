// Console access to the alerts and red points: `alert TEXT` shows an alert as a module would
// (`alert TEXT queue` waits behind the one showing), and `state` gains "alerts", the texts shown
// since the previous `state`, oldest first, and "redPoints", every registered badge and every
// state still waiting for its badge, by name.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/modules/redpoint/RedPointView.h"

namespace lapmerge {
namespace {

using Com::Orvane::Scripts::Module::AlertPopup::Alert;
using Com::Orvane::Scripts::Module::RedPoint::RedPointDefinition;

std::string AlertCmd(GameRun&, const std::vector<std::string>& a, nlohmann::json&)
{
    if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "queue"))
    {
        return "usage: alert TEXT [queue] (quote a text with spaces)";
    }
    Alert::Show(a[0], a.size() == 1);
    return {};
}

nlohmann::json RedPoints()
{
    auto& points = RedPointDefinition::Instance();
    std::map<std::string, nlohmann::json> byName;
    for (const auto& [name, badge] : points.RedPoints())
    {
        if (badge)
        {
            byName[name] = {{"name", name}, {"active", badge->IsShown()}, {"text", badge->Desc()}};
        }
    }
    for (const auto& [name, wait] : points.ActiveState())
    {
        byName.try_emplace(name,
                           nlohmann::json{{"name", name}, {"active", wait.activeState}, {"text", wait.desc}});
    }
    nlohmann::json out = nlohmann::json::array();
    for (auto& [name, entry] : byName)
    {
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace

void RegisterAlertCommands()
{
    Console::Register("alert", AlertCmd);
    Console::AddStateField("alerts",
                           [](GameRun&, nlohmann::json& s) { s["alerts"] = Alert::TakeShownTexts(); });
    Console::AddStateField("redPoints", [](GameRun&, nlohmann::json& s) { s["redPoints"] = RedPoints(); });
}

} // namespace lapmerge
