// The tutorial in the console: `state` gains "guide", the running guide, its step and the command
// that does the step as a player would ("action", null while the step is being prepared or when no
// guide runs).
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/scene/GameObject.h"
#include "game/config/CfgGuideHelp.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/guide/GuideView.h"

namespace lapmerge {
namespace {

using namespace Com::Orvane::Scripts::Module::Guide;

GuideView* OpenGuideView()
{
    auto* root = engine::GameObject::Find("MainWindow");
    if (!root)
    {
        return nullptr;
    }
    for (auto* v : root->GetComponentsInChildren<GuideView>())
    {
        if (v->GetGameObject().ActiveInHierarchy())
        {
            return v;
        }
    }
    return nullptr;
}

void GuideState(GameRun&, nlohmann::json& s)
{
    auto* command = GuideCommand::Running();
    const CfgGuideHelp* row = command ? command->Current() : nullptr;
    if (!row || command->GuideData().empty())
    {
        s["guide"] = nullptr;
        return;
    }
    auto* view = OpenGuideView();
    nlohmann::json g = {{"id", row->guide_id}, {"step", row->guide_step}, {"kind", row->guide_type},
                        {"target", nullptr},   {"action", nullptr},       {"dragging", GuideModel::isDrag()}};
    if (view && view->Ready())
    {
        if (!view->TargetPath().empty())
        {
            g["target"] = view->TargetPath();
        }
        g["hole"] = {{"x", view->Center().x},
                     {"y", view->Center().y},
                     {"halfWidth", view->HoleHalfSize().x},
                     {"halfHeight", view->HoleHalfSize().y}};
        if (!view->Action().empty())
        {
            g["action"] = view->Action();
        }
    }
    s["guide"] = g;
}

} // namespace

void RegisterGuideCommands()
{
    Console::AddStateField("guide", GuideState);
}

} // namespace lapmerge
