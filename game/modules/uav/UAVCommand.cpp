/*
 * Sets up two drones on one spline path and drives them from timers, touches and level changes.
 * One timer launches the gift drone, while a one-second tick hides it after its flight, plays its
 * idle gesture and retries a tutorial flight that had to wait. A level change starts the drone
 * guide and its drone; reaching a control point and being touched then move that guide on. The
 * m_isGuide flag ties the two together: while it is set, no new gift flight starts.
 */
#include "game/modules/uav/UAVCommand.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapHandle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/ETimer.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/ufogift/UFOGiftView.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SystemUnlocks.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::UAV {

namespace {
// The world holds this record, so Running can find the command without a global; until Execute has
// stored it, Running returns null.
struct RunningUAV
{
    engine::Ref<UAVCommand> command;
};

// The looks and clips of a drone sit on its child "Body": the follower moves the drone itself.
engine::Animation* Clips(engine::SplineFollower* drone)
{
    if (!drone)
    {
        return nullptr;
    }
    engine::GameObject* body = drone->GetGameObject().FindChild("Body");
    return body ? body->GetComponent<engine::Animation>() : nullptr;
}

bool OnUAVLayer(engine::GameObject* object)
{
    // The touch may hit a child of the drone that has another layer, so the parents are checked
    // too. A null object gives false.
    for (auto* o = object; o; o = o->Parent())
    {
        if (o->Layer() == UAVCommand::Layer)
        {
            return true;
        }
    }
    return false;
}

// Moves the drone guide on to the given step: 2 when the drone reaches its waiting point, 3 when
// it is touched.
void GuideNext(int step)
{
    Guide::GuideEvent e(Guide::GuideEvent::NEXT);
    e.Step = step;
    e.GuideId = Guide::GuideModel::DroneGuide;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
}
} // namespace

UAVCommand* UAVCommand::Running()
{
    auto* r = engine::World::Current().Find<RunningUAV>();
    return r ? r->command.Get() : nullptr;
}

// The road comes before the drones because OnCreateUAV uses the path and followers it finds. The
// current level is stored before listening, so SystemUnlockHandler can tell a real change from a
// repeat.
void UAVCommand::Execute(Core::IMessage& /*message*/)
{
    KeepAlive();
    engine::World::Current().Get<RunningUAV>().command = this;
    engine::Layers::SetName(Layer, LayerName);
    OnCreateRoad();
    OnCreateUAV();
    engine::World::Current().Get<engine::Gestures>().onTouchDown.Add(
        engine::Listen(this, &UAVCommand::OnUAVClick));
    m_lastLevel = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    Player::PlayerInfoEvent::Instance().OnRoleUnlockHeroInput(
        engine::Listen(this, &UAVCommand::SystemUnlockHandler));
}

void UAVCommand::OnCreateRoad()
{
    // A road that already exists is reused; a new one is kept across scene loads.
    auto* road = engine::GameObject::Find(RoadName);
    if (!road)
    {
        road = engine::GameObject::Create(RoadName);
        road->GetTransform().SetLocalPosition({0.0f, 8.0f, 80.0f});
        road->SetDontDestroyOnLoad();
    }
    m_Road = road;
    auto* path = engine::World::Current().GetResources().Instantiate(PathTemplate, road);
    if (!path)
    {
        Core::OVDebug::Error(std::string("UAV: flight path ") + PathTemplate + " could not be loaded");
        return;
    }
    path->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    path->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    m_goSpline = path;
    m_Spline = path->GetComponent<engine::SplinePath>();
    // A missing drone is logged and left null. The other one still works, since the methods that
    // use a follower check it first.
    auto follower = [path](const char* name) -> engine::SplineFollower* {
        auto* drone = path->FindChild(name);
        auto* f = drone ? drone->GetComponent<engine::SplineFollower>() : nullptr;
        if (!f)
        {
            Core::OVDebug::Error(std::string("UAV: no drone ") + name + " on the flight path");
        }
        return f;
    };
    m_sc = follower(GiftDroneName);
    m_GuideSC = follower(GuideDroneName);
}

void UAVCommand::OnCreateUAV()
{
    if (auto* sc = m_sc.Get())
    {
        sc->SetPath(m_Spline.Get());
        sc->SetSpeed(Speed);
        // The gift drone stays paused and hidden until OnLoopFunc launches it, 30 seconds after
        // the start at the earliest.
        sc->Pause();
        ShowGiftDrone(false);
    }
    // The timers hold a reference and test it on each call, so a tick after the command is gone
    // does nothing.
    engine::Ref<UAVCommand> self(this);
    m_idleTimer = Core::ETimer::InvokeRepeating(
        [self] {
            if (self)
            {
                self->IdleTick();
            }
        },
        1.0f, 1.0f);
    m_TimerStatus = Core::ETimer::InvokeRepeating(
        [self] {
            if (self)
            {
                self->OnLoopFunc();
            }
        },
        FlightInterval, FlightInterval);
}

void UAVCommand::ShowGiftDrone(bool shown)
{
    auto* sc = m_sc.Get();
    if (!sc)
    {
        return;
    }
    sc->GetGameObject().SetActive(shown);
    if (shown)
    {
        if (auto* clips = Clips(sc))
        {
            clips->Play("walk");
        }
    }
}

// A tick that comes during the tutorial or below the gift level is dropped, not postponed: the
// next chance is a full interval later. Otherwise the flight begins again from the start of the
// path, even if the last one is still under way.
void UAVCommand::OnLoopFunc()
{
    auto* sc = m_sc.Get();
    if (!sc || m_isGuide || Player::PlayerInfoModel::Instance().RoleUnlockHero() < GiftLevel)
    {
        return;
    }
    sc->Restart();
    ShowGiftDrone(true);
    auto& audio = Core::AudioManager::Instance();
    // Only one source is remembered, so the old sound must stop before the new one replaces it, or
    // nothing here could stop it any more.
    if (auto* playing = audioSource.Get())
    {
        audio.Stop(playing);
    }
    audioSource = audio.Play("UfoAppear", 0.5f, false, "Loops");
}

void UAVCommand::IdleTick()
{
    FlyGuideUAVWhenItsGuideShows();
    // A flight that reached the end of its path leaves the sky until the next one.
    if (auto* sc = m_sc.Get(); sc && sc->GetGameObject().ActiveSelf() && !sc->IsPlaying())
    {
        ShowGiftDrone(false);
    }
    if (m_gesturesOver)
    {
        return;
    }
    // Counting from 6, six ticks leave 5 down to 0 and return; the seventh reaches -1 and lets the
    // gesture play.
    if (--m_AnimationTime >= 0)
    {
        return;
    }
    if (m_isGuide)
    {
        // A gesture falling due while the tutorial drone flies ends the gestures for the run.
        m_gesturesOver = true;
        return;
    }
    // Reset before the clips are looked up, so a drone without them just waits another round.
    m_AnimationTime = IdleGestureSeconds;
    auto* clips = Clips(m_sc.Get());
    if (!clips)
    {
        return;
    }
    clips->CrossFade("relax", 0.2f);
    // The drone's clips may be gone when the two seconds are over, so the callback checks its own
    // reference.
    engine::Ref<engine::Animation> back(clips);
    Core::ETimer::Invoke(
        [back] {
            if (back)
            {
                back->CrossFade("walk", 0.2f);
            }
        },
        2.0f);
}

// A touch on either drone ends in the same place: the gift flight stops, its sound ends and the
// gift window opens. For the tutorial drone, the drone is first removed and its guide moved on.
void UAVCommand::OnUAVClick(const engine::Gesture& gesture)
{
    engine::GameObject* picked = gesture.PickedObject();
    if (gesture.type != engine::GestureType::TouchDown || !OnUAVLayer(picked))
    {
        return;
    }
    auto* guideDrone = m_GuideSC.Get();
    if (guideDrone && picked &&
        (picked == &guideDrone->GetGameObject() || picked->IsChildOf(&guideDrone->GetGameObject())))
    {
        engine::GameObject::Destroy(&guideDrone->GetGameObject());
        // Clearing the reference makes the other methods see no tutorial drone from now on, and
        // clearing m_isGuide lets gift flights start again.
        m_GuideSC.Reset();
        m_isGuide = false;
        GuideNext(3);
    }
    if (auto* sc = m_sc.Get())
    {
        sc->SetSpeed(Speed);
        sc->Stop();
    }
    ShowGiftDrone(false);
    if (auto* playing = audioSource.Get())
    {
        Core::AudioManager::Instance().Stop(playing);
    }
    audioSource.Reset();
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(
        Core::ViewEvent::OPEN, Core::ViewType::Of<UFOGift::UFOGiftView>(), Core::LayerEnum::BackGround));
}

void UAVCommand::SystemUnlockHandler(int level)
{
    // The stored level is updated even when the handler returns early. Going from 4 to 5 starts
    // the tutorial; 5 to 5 and 5 to 6 do not.
    int previous = std::exchange(m_lastLevel, level);
    // Setting the level it already has is no new level: no second tutorial drone.
    if (level != GuideLevel || previous == GuideLevel)
    {
        return;
    }
    CreateGuideUAV();
}

void UAVCommand::CreateGuideUAV()
{
    auto steps = Player::SystemUnlocks::SystemUnlock(GuideLevel);
    // Leaving here sets no flag, so a missing step list does not use up the run's one tutorial
    // flight.
    if (steps.empty() || m_isGuide || m_guideFlown || !m_GuideSC.Get())
    {
        return;
    }
    // The flags are set before the event goes out, so a handler that leads back here cannot start
    // a second tutorial.
    m_isGuide = true;
    m_guideFlown = true;
    m_guideWaiting = true;
    Guide::GuideEvent e(Guide::GuideEvent::START_UP);
    e.Data = std::move(steps);
    Core::EventBus::GetDispatcher().DispatchEvent(e);
    // Tries at once; if another guide is running, IdleTick tries again each second.
    FlyGuideUAVWhenItsGuideShows();
}

void UAVCommand::FlyGuideUAVWhenItsGuideShows()
{
    auto* drone = m_GuideSC.Get();
    if (!m_guideWaiting || !drone)
    {
        return;
    }
    // Its guide's dialogue waits for the drone to reach its point; a drone flying while another guide
    // shows would hand its steps to that guide and leave its own stuck at the first.
    // With no guide running (the guides are kept off the screen) the drone flies all the same.
    auto* guide = Guide::GuideCommand::Running();
    // Zero stands for no running guide.
    int running = guide ? guide->GuideId() : 0;
    if (running != 0 && running != Guide::GuideModel::DroneGuide)
    {
        return;
    }
    // Cleared before take-off, so later ticks neither restart the flight nor add the control point
    // listener again.
    m_guideWaiting = false;
    drone->GetGameObject().SetActive(true);
    drone->SetPath(m_Spline.Get());
    if (!drone->GetGameObject().GetComponent<engine::TapHandle>())
    {
        drone->GetGameObject().AddComponent<engine::TapHandle>();
    }
    if (auto* clips = Clips(drone))
    {
        clips->Play("walk");
    }
    drone->SetSpeed(Speed);
    drone->Restart();
    drone->onControlPoint.Add(engine::Listen(this, &UAVCommand::OnClickCubeItem));
}

void UAVCommand::OnClickCubeItem(int index)
{
    auto* drone = m_GuideSC.Get();
    // The second control point: the drone waits there for the guide's tap.
    if (index != 1 || !drone || !m_isGuide)
    {
        return;
    }
    drone->Pause();
    // Gift flights may start again from here, even while the tutorial drone still waits for its
    // touch.
    m_isGuide = false;
    GuideNext(2);
}

engine::SplineFollower* UAVCommand::GiftFollower() const
{
    return m_sc.Get();
}

engine::SplineFollower* UAVCommand::GuideFollower() const
{
    auto* f = m_GuideSC.Get();
    // A drone already marked for destruction counts as gone, though its object may still exist.
    return f && !f->GetGameObject().IsDestroyPending() ? f : nullptr;
}

// The tutorial drone comes first and need not be moving, since it is paused while it waits for the
// touch. The gift drone must be playing: after its path ends it can stay active until the next
// IdleTick hides it.
engine::GameObject* UAVCommand::FlyingDrone() const
{
    if (auto* guide = GuideFollower(); guide && guide->GetGameObject().ActiveInHierarchy())
    {
        return &guide->GetGameObject();
    }
    auto* gift = m_sc.Get();
    if (gift && gift->GetGameObject().ActiveInHierarchy() && gift->IsPlaying())
    {
        return &gift->GetGameObject();
    }
    return nullptr;
}

} // namespace Com::Orvane::Scripts::Module::UAV
