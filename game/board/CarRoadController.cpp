/*
 * Runs a vehicle along the track and adds its income to the player's total while it is out.
 * OnHeroCreate sets up the path follower, effects and driver, books the income and subscribes to
 * speed changes; later changes reach ApplySpeed, which works the speed out again from the shared
 * runSpeed. Remove undoes the booking and subscriptions, and m_counted makes sure that happens
 * once, whether it is called directly or from OnDestroy.
 */
#include "game/board/CarRoadController.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/board/BoardAnimations.h"
#include "game/board/BoardLayers.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/OVEffect.h"
#include "game/board/SpeedEvent.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/Economy.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"

#include <cmath>

using Com::Orvane::Core::EventBus;
using Com::Orvane::Scripts::Module::Player::PlayerInfoDefinition;
using Com::Orvane::Scripts::Module::Player::PlayerInfoEvent;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::SpeedUp::SpeedEvent;

namespace {
using SpeedHandler = void (CarRoadController::*)(SpeedEvent&);
// UpdateSpeedHandler is overloaded, so the typed pointer picks the SpeedEvent version. Adding and
// removing the listener use this same constant.
constexpr SpeedHandler kSpeedEventHandler = &CarRoadController::UpdateSpeedHandler;
} // namespace

double CarRoadController::Profit(const CfgHeroAttributemain& data)
{
    return Com::Orvane::Scripts::Module::Economy::Economy::UnitIncomeRate(data);
}

engine::SplineFollower* CarRoadController::Follower() const
{
    return GetGameObject().GetComponent<engine::SplineFollower>();
}

// Lap length over lap time, times runSpeed: with a circle time of 10 and runSpeed 2 it gives 753 /
// 10 * 2 = 150.6, a lap of 5 s. No data or a lap time of 0 or less gives 0 and avoids the
// division.
float CarRoadController::BaseSpeed() const
{
    if (!heroData || heroData->hero_circle_time <= 0.0f)
    {
        return 0.0f;
    }
    return TrackLength / heroData->hero_circle_time * TrackIncome::Instance().runSpeed;
}

void CarRoadController::OnHeroCreate(const CfgHeroAttributemain* data, engine::SplinePath* cs, bool isInit)
{
    auto& go = GetGameObject();
    heroData = data;
    go.SetName(std::to_string(data->id));
    auto* follower = go.AddComponent<engine::SplineFollower>();
    follower->SetPath(cs);
    follower->SetSpeed(0.0f);
    go.GetTransform().SetLocalScale(glm::vec3(1.2f));
    auto& player = PlayerInfoModel::Instance();
    // A stored speed below 1 is raised by 1, so 0 becomes 1 and 0.4 becomes 1.4.
    if (player.RoleSpeedinfo() < 1.0f)
    {
        player.SetRoleSpeedinfo(player.RoleSpeedinfo() + 1.0f);
    }
    // During loading the follower stays at 0 until a speed change calls ApplySpeed. Otherwise
    // runSpeed is filled in first if still unset, since BaseSpeed would give 0.
    if (!isInit)
    {
        auto& track = TrackIncome::Instance();
        if (track.runSpeed <= 0.0f)
        {
            track.runSpeed = player.RoleSpeedinfo();
        }
        follower->SetSpeed(BaseSpeed());
    }
    m_speed = follower->Speed();

    if (auto* slot = go.FindChild("Drift/jiasueffect"))
    {
        if (auto* trail = OVEffect::CreateOVEffect("Effect-jiasutuowei", slot))
        {
            trail->SetActive(false);
            effectTuoWei = trail;
        }
    }
    if (auto* smoke = OVEffect::CreateOVEffect("Effect_smoke", &go, 2.0f))
    {
        smoke->SetLayerRecursively(BoardLayers::Model);
        effectAppear = smoke;
    }
    if (auto* slot = go.FindChild("Drift/pofengeffect"))
    {
        if (auto* wind = OVEffect::CreateOVEffect("Effect-pofeng", slot, 0.5f))
        {
            effectPoFeng = wind;
            // The wind effect is hidden after 2 s; the reference is tested because the vehicle may
            // have left the track by then.
            engine::Ref<engine::GameObject> ref(wind);
            Invoke(
                [ref] {
                    if (ref)
                    {
                        ref->SetActive(false);
                    }
                },
                2.0f);
        }
    }
    if (auto* man = go.FindChild("Drift/Man"))
    {
        if (auto* driver = go.GetWorld().GetResources().Instantiate(
                std::string(CarParkController::HeroFolder) + "cheshou", man))
        {
            driver->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    // Set after the effects and driver are attached, so that they get the layer too.
    go.SetLayerRecursively(BoardLayers::Model);
    player.SetHeroProfit(player.HeroProfit() + Profit(*data));
    m_counted = true;

    BoardAnimations::Play(&go, "walk");
    PlayerInfoEvent::Instance().OnRoleSpeedinfoInput(engine::Listen(this, &CarRoadController::OnSpeedinfo));
    EventBus::GetDispatcher().AddEventListener<SpeedEvent>(SpeedEvent::UPDATE,
                                                           engine::Listen(this, kSpeedEventHandler));
}

// Recall removes the follower before the twin is gone, so a speed change in between finds none and
// does nothing.
void CarRoadController::ApplySpeed()
{
    if (auto* follower = Follower())
    {
        follower->SetSpeed(BaseSpeed());
        m_speed = follower->Speed();
    }
}

void CarRoadController::UpdateSpeedHandler(float /*speed*/)
{
    ApplySpeed();
}

void CarRoadController::UpdateSpeedHandler(SpeedEvent& e)
{
    if (!e.IsInit)
    {
        ApplySpeed();
    }
}

// The flag is cleared first, so a second call returns at once and the income is subtracted only
// once.
void CarRoadController::Remove()
{
    if (!m_counted)
    {
        return;
    }
    m_counted = false;
    PlayerInfoDefinition::Instance().c_RoleSpeedinfo.Remove(
        engine::Listen(this, &CarRoadController::OnSpeedinfo));
    EventBus::GetDispatcher().RemoveEventListener<SpeedEvent>(SpeedEvent::UPDATE,
                                                              engine::Listen(this, kSpeedEventHandler));
    auto& player = PlayerInfoModel::Instance();
    // Uses the same Profit as OnHeroCreate, so what was added is what is taken away.
    player.SetHeroProfit(player.HeroProfit() - Profit(*heroData));
}

void CarRoadController::OnDestroy()
{
    // Without a world the program is shutting down, and the player data and dispatcher are left
    // alone.
    if (m_counted && engine::World::CurrentOrNull())
    {
        Remove();
    }
}
