// `state` gains "drone": whether a drone is out to be tapped ("flying"), whether it is the tutorial
// drone, and how far along its flight path it is (0 at the start, 1 at the end); "drones" lists each
// drone out, both when the gift drone circles while the tutorial drone waits.
#include "app/console/DroneCommands.h"

#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/modules/uav/UAVCommand.h"

namespace lapmerge {
namespace {

using Com::Orvane::Scripts::Module::UAV::UAVCommand;

float PathPosition(const engine::SplineFollower* follower)
{
    if (follower && follower->Path() && follower->Path()->Length() > 0.0f)
    {
        return std::clamp(follower->Distance() / follower->Path()->Length(), 0.0f, 1.0f);
    }
    return 0.0f;
}

void DroneState(GameRun&, nlohmann::json& s)
{
    auto* command = UAVCommand::Running();
    engine::GameObject* drone = command ? command->FlyingDrone() : nullptr;
    auto* follower = drone ? drone->GetComponent<engine::SplineFollower>() : nullptr;
    nlohmann::json drones = nlohmann::json::array();
    if (command)
    {
        auto* guide = command->GuideFollower();
        if (guide && guide->GetGameObject().ActiveInHierarchy())
        {
            drones.push_back(
                {{"kind", "tutorial"}, {"position", PathPosition(guide)}, {"moving", guide->IsPlaying()}});
        }
        auto* gift = command->GiftFollower();
        if (gift && gift->GetGameObject().ActiveInHierarchy())
        {
            drones.push_back(
                {{"kind", "gift"}, {"position", PathPosition(gift)}, {"moving", gift->IsPlaying()}});
        }
    }
    s["drone"] = {{"flying", drone != nullptr},
                  {"tutorial", drone && follower == command->GuideFollower()},
                  {"position", PathPosition(follower)},
                  {"drones", drones}};
}

} // namespace

std::string TapDrone()
{
    auto* command = UAVCommand::Running();
    engine::GameObject* drone = command ? command->FlyingDrone() : nullptr;
    auto* cam = engine::Camera::Main();
    if (!drone || !cam)
    {
        return "no drone is flying";
    }
    glm::vec3 p = cam->WorldToScreenPoint(drone->GetTransform().Position());
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= static_cast<float>(cam->PixelWidth()) ||
        p.y >= static_cast<float>(cam->PixelHeight()))
    {
        return "the drone is not on the screen yet";
    }
    BotPlayer::Tap({p.x, p.y});
    return {};
}

void RegisterDroneCommands()
{
    Console::AddStateField("drone", DroneState);
}

} // namespace lapmerge
