/*
 * Keeps a parked vehicle, its slot, its saved record and its twin on the track in step. Touches go
 * through OnTouchUp to Busy or Recall, and a finished drag goes through DragEnable to Compound,
 * Swap, MoveTo or Sell. Busy, Recall, Swap and MoveTo change carState or IdPark first and then
 * call OnReset, which rebuilds the handles, the tint and the saved record from those two fields.
 * carState is 0 for a vehicle standing in its slot and 1 for one whose twin is out.
 */
#include "game/board/CarParkController.h"
#include "game/core/LanguageManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/DragHandle.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapHandle.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAnimations.h"
#include "game/board/BoardGuide.h"
#include "game/board/BoardLayers.h"
#include "game/board/BoardModel.h"
#include "game/board/CarRoadController.h"
#include "game/board/CoinFlight.h"
#include "game/board/ExpStar.h"
#include "game/board/ModelLook.h"
#include "game/board/OVEffect.h"
#include "game/board/ParkItem.h"
#include "game/board/SellGuard.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/CommonObjects.h"
#include "game/economy/Economy.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/Saturating.h"
#include "game/player/HeroInfoModel.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using Com::Orvane::Core::AudioManager;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::Hero::HeroInfoModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

namespace {
// A release this far or farther from where the touch began is no tap: 199 still counts, 200 does
// not.
constexpr float kTapDistance = 200.0f;
// Drop hit tests reach as far as the board can be.
constexpr float kHitDistance = 2147483648.0f;

engine::Gestures& GesturesOf(engine::Component& c)
{
    return c.GetGameObject().GetWorld().Get<engine::Gestures>();
}
} // namespace

engine::GameObject* CarParkController::LoadModel(const CfgHeroAttributemain& data, engine::GameObject* parent)
{
    return engine::World::Current().GetResources().Instantiate(std::string(HeroFolder) + data.hero_name,
                                                               parent);
}

// The slot is looked up by IdPark at each call and not cached, so changing IdPark alone redirects
// later slot changes and saves. Gives nullptr for an id that parkDic does not hold.
ParkItem* CarParkController::Slot() const
{
    auto& parks = BoardModel::Instance().parkDic;
    auto it = parks.find(IdPark);
    return it == parks.end() ? nullptr : it->second.Get();
}

void CarParkController::OnHeroCreate(const CfgHeroAttributemain* data, engine::SplinePath* cs,
                                     uint32_t heroState, uint32_t parkLot, bool isHecheng, bool isInit)
{
    // These four fields must be set before OnReset, which reads them to find the slot, choose the
    // racing or parked setup, create the twin and write the record.
    heroData = data;
    IdPark = parkLot;
    carState = heroState;
    m_Spline = cs;
    OnReset(isInit);
    if (isHecheng)
    {
        OnAnimationEnable();
    }
}

void CarParkController::BackToSlot()
{
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Brings the vehicle in line with carState and IdPark. It runs again after each send-out, recall,
// swap and move, so it removes the old handles before adding new ones. With carState 1 it also
// counts the vehicle as racing and creates a twin, so calling it twice in that state would count
// twice.
void CarParkController::OnReset(bool isInit)
{
    auto& go = GetGameObject();
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Every parked vehicle faces the track, square in its slot.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (auto* slot = Slot())
    {
        slot->SetState(1);
    }
    ChangeRender(&go, carState);
    if (TAP)
    {
        engine::GameObject::Destroy(TAP.Get());
    }
    auto* tap = go.AddComponent<engine::TapHandle>();
    tap->SetMultiTouch(true);
    TAP = tap;
    if (DRAG)
    {
        engine::GameObject::Destroy(DRAG.Get());
        // A racing vehicle gets no new drag handle below, so the reference is emptied here and not
        // left to the other branch.
        DRAG.Reset();
    }
    auto& player = PlayerInfoModel::Instance();
    if (carState == 1)
    {
        // Recall takes this 1 off again when the twin comes home.
        player.SetHeroCount(player.HeroCount() + 1);
        CreateRoadCar(m_Spline.Get(), isInit);
    }
    else
    {
        auto* drag = go.AddComponent<engine::DragHandle>();
        // Dragging follows x and z but not y, so the vehicle keeps its height over the apron.
        drag->SetAxes(true, false, true);
        drag->onDrag.Add(engine::Listen(this, &CarParkController::Dragging));
        drag->onDragStart.Add(engine::Listen(this, &CarParkController::DragEnable));
        drag->onDragEnd.Add(engine::Listen(this, &CarParkController::DragEnable));
        DRAG = drag;
    }
    auto& gestures = GesturesOf(*this);
    // Touch start and touch up share one handler, which tells them apart by gesture.type.
    gestures.onTouchStart.Add(engine::Listen(this, &CarParkController::OnTouchUp));
    gestures.onTouchUp.Add(engine::Listen(this, &CarParkController::OnTouchUp));
    if (heroData)
    {
        // The record is the level id and the state, split by a comma: level 7 out racing is saved
        // as "7,1", and parked as "7,0". An empty string marks the slot as having no vehicle.
        player.SetRoleHeroinfo(static_cast<int>(IdPark),
                               std::to_string(heroData->id) + "," + std::to_string(carState));
    }
}

void CarParkController::OnDestroy()
{
    // At shutdown the world may already be gone, and the gestures with it, so both are looked up
    // in a way that allows for null before the listeners are removed.
    auto* world = engine::World::CurrentOrNull();
    if (!world)
    {
        return;
    }
    if (auto* gestures = world->Find<engine::Gestures>())
    {
        gestures->onTouchStart.Remove(engine::Listen(this, &CarParkController::OnTouchUp));
        gestures->onTouchUp.Remove(engine::Listen(this, &CarParkController::OnTouchUp));
    }
}

void CarParkController::OnTouchUp(const engine::Gesture& gesture)
{
    bool onMe = gesture.PickedObject() == &GetGameObject();
    if (gesture.type == engine::GestureType::TouchStart)
    {
        // Every touch start is heard, so a vehicle touched before forgets that touch when the next
        // one goes down elsewhere.
        m_touchBegan = onMe;
        if (onMe)
        {
            m_ClickPosition = gesture.position;
        }
        return;
    }
    if (gesture.type != engine::GestureType::TouchUp || !onMe)
    {
        return;
    }
    // A release over a vehicle is its tap only if the touch began on it: otherwise a drop that merges
    // onto a vehicle tapped earlier would send the vanishing target out and leave its twin running.
    // A vehicle already merged or sold takes no tap at all.
    bool began = std::exchange(m_touchBegan, false);
    if (!began || GetGameObject().IsDestroyPending())
    {
        return;
    }
    // A release far from its start belongs to a drag, and the guide can refuse taps while it leads
    // the player.
    if (glm::distance(m_ClickPosition, gesture.position) >= kTapDistance || BoardGuide::IsDragStep() ||
        !BoardGuide::TakesTap(GetGameObject()))
    {
        return;
    }
    if (carState == 0)
    {
        // Smoke left from an earlier tap is switched off and on to play again; a new one is made
        // only when that reference is empty.
        if (effectAppear)
        {
            effectAppear->SetActive(false);
            effectAppear->SetActive(true);
        }
        else if (auto* smoke = OVEffect::CreateOVEffect("Effect_smoke", &GetGameObject(), 1.0f))
        {
            smoke->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            effectAppear = smoke;
        }
        Busy();
    }
    else
    {
        Recall();
    }
}

void CarParkController::OnTabEnable(const engine::Gesture& /*gesture*/)
{
    if (carState == 1)
    {
        Recall();
    }
}

// Calls the racing vehicle home: the twin shrinks and flies towards the apron for 0.3 s, and only
// when that move ends does the vehicle become parked again. Until then carState stays 1 and
// m_recalling is set, so IsParked is false and the vehicle can't be merged or sent out.
void CarParkController::Recall()
{
    // One recall at a time: a second tap while the twin flies back would park the vehicle twice.
    if (m_recalling || !carRoad)
    {
        return;
    }
    m_recalling = true;
    CarRoadController* twin = carRoad.Get();
    auto& twinGo = twin->GetGameObject();
    if (auto* follower = twinGo.GetComponent<engine::SplineFollower>())
    {
        // The follower would keep setting the twin's position along the path and fight the move
        // tween, so it is stopped and removed first.
        follower->Pause();
        engine::GameObject::Destroy(follower);
    }
    // Without a road camera the twin flies to x 25; with one it flies to the camera's own x.
    float x = 25.0f;
    if (auto* roadCamera = Com::Orvane::Core::CommonObjects::RoadCamera())
    {
        x = roadCamera->GetTransform().Position().x;
    }
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    tweens.Scale(&twinGo, 0.3f, 0.3f);
    // Vehicle and twin can both be destroyed during the flight, so the callback holds references
    // and tests them before use.
    engine::Ref<CarParkController> self(this);
    engine::Ref<engine::GameObject> twinRef(&twinGo);
    tweens.Move(&twinGo, {x, 0.0f, -22.0f}, 0.3f)->OnComplete([self, twinRef] {
        if (!self)
        {
            return;
        }
        auto& player = PlayerInfoModel::Instance();
        // This must come before OnReset below, which would otherwise take the racing branch and
        // create another twin.
        self->carState = 0;
        player.SetHeroCount(player.HeroCount() - 1);
        if (twinRef)
        {
            if (auto* road = twinRef->GetComponent<CarRoadController>())
            {
                // Remove takes the twin's income away at once; the later OnDestroy then finds
                // nothing left to subtract.
                road->Remove();
            }
            engine::GameObject::Destroy(twinRef.Get());
        }
        self->carRoad.Reset();
        self->m_recalling = false;
        self->OnReset(false);
    });
}

// Sends a parked vehicle out, if the track has room. Setting carState to 1 and calling OnReset
// does the work: tint, racing count, twin and saved record.
void CarParkController::Busy()
{
    auto& model = BoardModel::Instance();
    // A vehicle already out has its twin on the track; a second one would race unseen.
    if (!IsParked())
    {
        return;
    }
    // Here true means there is still room for the player's level; false leads to the "track full"
    // alert.
    if (model.IsFullHero(PlayerInfoModel::Instance().RoleLevel()))
    {
        AudioManager::Instance().Play("danqi");
        carState = 1;
        OnReset(false);
    }
    else
    {
        BackToSlot();
        model.ShowAlert(Com::Orvane::Core::LanguageManager::Instance().Text("alert_track_full"));
    }
}

// Drag events come repeatedly, so the flag lets only the first one light the matching slots.
// DragEnable clears it and the lights.
void CarParkController::Dragging(const engine::Gesture& /*gesture*/)
{
    if (!dragging)
    {
        dragging = true;
        LightSameTypeCar(true);
    }
}

void CarParkController::LightSameTypeCar(bool active)
{
    if (BoardGuide::IsFirstGuideRunning())
    {
        return;
    }
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (!slot)
        {
            continue;
        }
        auto* other = slot->Vehicle();
        // Vehicles match by object name, which comes from the loaded model. Racing ones are left
        // out because they can't be merged with.
        if (other && other != this && other->carState == 0 &&
            other->GetGameObject().Name() == GetGameObject().Name())
        {
            slot->SetHalo(active);
        }
    }
}

int CarParkController::MergeEveryPair()
{
    if (BoardGuide::IsFirstGuideRunning())
    {
        return 0;
    }
    auto& configs = DBConfigManager::Instance().cfgHeroAttributemainMgr();
    // parkDic is ordered by slot id; the first of a pair merges into the second's slot.
    std::map<int, CarParkController*> waiting;
    // Pairs are gathered first and merged afterwards, since Compound destroys vehicles and fills
    // slots while the loop would still be reading them. This also keeps newly made vehicles out of
    // the same pass.
    std::vector<std::pair<CarParkController*, CarParkController*>> pairs;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        auto* car = slot ? slot->Vehicle() : nullptr;
        // A vehicle being dragged, called back or about to be destroyed is passed over, and so is
        // the top level, which has no config at id + 1.
        if (!car || car->carState != 0 || !car->heroData || car->dragging || car->IsRecalling() ||
            car->GetGameObject().IsDestroyPending() || !configs.GetConfig(car->heroData->id + 1))
        {
            continue;
        }
        // The second vehicle of a level closes the pair and frees the entry. With level 4 in slots
        // 1, 2 and 3, slot 1 waits, slot 2 pairs with it, and slot 3 waits alone: one merge, into
        // slot 2.
        auto [it, first] = waiting.emplace(car->heroData->id, car);
        if (!first)
        {
            pairs.emplace_back(it->second, car);
            waiting.erase(it);
        }
    }
    for (auto& [from, into] : pairs)
    {
        from->Compound(into);
    }
    return static_cast<int>(pairs.size());
}

// Finds what lies under the release point: another vehicle if there is one, otherwise a slot,
// otherwise nullptr. Vehicles are asked first because a slot lies beneath its vehicle and would
// hide it from the drop logic.
engine::GameObject* CarParkController::OnCheckHero(glm::vec2 position)
{
    auto* camera = engine::Camera::Main();
    if (!camera)
    {
        return nullptr;
    }
    auto& physics = GetGameObject().GetWorld().Get<engine::Physics>();
    engine::Ray ray = camera->ScreenPointToRay(position);
    engine::GameObject* found = nullptr;
    for (const auto& hit : physics.RaycastAll(ray, kHitDistance, engine::Layers::Mask(BoardLayers::Hero)))
    {
        // The dragged vehicle is itself under the finger, so its own hit is skipped. The loop
        // doesn't stop at a match: with several other vehicles on the ray, the last one listed
        // wins.
        if (hit.gameObject() != &GetGameObject())
        {
            found = hit.gameObject();
        }
    }
    if (found)
    {
        return found;
    }
    engine::RaycastHit hit;
    if (physics.Raycast(ray, hit, kHitDistance, engine::Layers::Mask(BoardLayers::Park)))
    {
        return hit.gameObject();
    }
    return nullptr;
}

// Both the start and the end of a drag arrive here. Either way the drag flag and the halos are
// cleared; a gesture of type Drag ends there, and the rest decides where the vehicle was dropped.
void CarParkController::DragEnable(const engine::Gesture& gesture)
{
    engine::GameObject* hit = OnCheckHero(gesture.position);
    dragging = false;
    LightSameTypeCar(false);
    m_ClickPosition = {0.0f, 0.0f};
    if (gesture.type == engine::GestureType::Drag)
    {
        return;
    }
    // A running guide gets the drop first. Any answer but NotTaken ends the handling here, and a
    // missed guide drop puts the vehicle back.
    if (auto drop = BoardGuide::TakeDrop(*this, hit); drop != BoardGuide::Drop::NotTaken)
    {
        if (drop == BoardGuide::Drop::Missed)
        {
            BackToSlot();
        }
        return;
    }
    if (hit)
    {
        if (auto* target = hit->GetComponent<CarParkController>())
        {
            // The same level merges and a different level swaps, but only with a target in its
            // slot. A racing target sends the dragged vehicle home.
            if (target->carState == 0 && target->heroData && heroData && target->heroData->id == heroData->id)
            {
                Compound(target);
                return;
            }
            if (target->carState == 0)
            {
                Swap(target);
                return;
            }
            BackToSlot();
            return;
        }
        if (hit->Name() == "TarmacItem")
        {
            if (auto* slot = hit->GetComponent<ParkItem>())
            {
                MoveTo(slot);
                return;
            }
        }
    }
    else if (BoardModel::Instance().isEnter)
    {
        // Reached only when the release hit neither another vehicle nor a slot, while isEnter is
        // set.
        Sell();
        return;
    }
    BackToSlot();
}

void CarParkController::Swap(CarParkController* target)
{
    AudioManager::Instance().Play("ChangeCar");
    // Both slots must be read before the ids are swapped, because Slot depends on IdPark.
    ParkItem* mine = Slot();
    ParkItem* theirs = target->Slot();
    if (!mine || !theirs)
    {
        BackToSlot();
        return;
    }
    std::swap(IdPark, target->IdPark);
    GetGameObject().SetParent(&theirs->GetGameObject());
    target->GetGameObject().SetParent(&mine->GetGameObject());
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    tweens.ShakeScale(&target->GetGameObject(), 0.3f, 0.8f, 10, 90.0f);
    engine::Ref<engine::GameObject> a(&GetGameObject());
    engine::Ref<engine::GameObject> b(&target->GetGameObject());
    // The shake may stop at an uneven scale, so both vehicles are set back to exactly 1. Either
    // may be gone by then, for instance merged or sold.
    tweens.ShakeScale(&GetGameObject(), 0.3f, 0.8f, 10, 90.0f)->OnComplete([a, b] {
        if (a)
        {
            a->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
        if (b)
        {
            b->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    });
    // Each reset centres its vehicle under the new parent and writes the record under the new
    // IdPark, so both saved slots are overwritten and neither needs clearing.
    target->OnReset(false);
    OnReset(false);
}

// Moves the vehicle to another slot and empties the one it left. The old slot is fetched before
// IdPark changes, otherwise the new slot would be found and emptied.
void CarParkController::MoveTo(ParkItem* slot)
{
    ParkItem* old = Slot();
    GetGameObject().SetParent(&slot->GetGameObject());
    IdPark = slot->m_ID;
    slot->SetState(1);
    if (old)
    {
        old->SetState(0);
        PlayerInfoModel::Instance().SetRoleHeroinfo(static_cast<int>(old->m_ID), "");
    }
    // OnReset must stay last. When the vehicle is dropped on its own slot, old and new are the
    // same, and the lines above have just emptied it; this call marks it taken and saves the
    // record again.
    OnReset(false);
}

void CarParkController::Sell()
{
    ParkItem* slot = Slot();
    // The guard must confirm this slot and level before anything is paid. Unless it does, the
    // vehicle goes back and stays owned.
    if (!heroData || (slot && !SellGuard::Confirmed(slot->m_ID, heroData->id)))
    {
        BackToSlot();
        return;
    }
    // A sale pays a token, not a refund: Economy::SellPrice says why its scale differs from the price's.
    PlayerInfoModel::Instance().AddEarnedGold(
        Com::Orvane::Scripts::Module::Economy::Economy::SellPrice(*heroData));
    if (auto* camera = engine::Camera::Main())
    {
        // The coins start from the vehicle's place on screen, so this comes before it is
        // destroyed.
        CoinFlight::Fly(glm::vec2(camera->WorldToScreenPoint(GetTransform().Position())));
    }
    CarDestroy();
}

// Merges this vehicle into carPart, leaving one vehicle of the next level in carPart's slot. All
// that can fail, from the next config to loading the model, is settled before experience is paid
// or a vehicle destroyed, so a refused merge just puts this one back.
void CarParkController::Compound(CarParkController* carPart)
{
    dragging = false;
    // Only two parked vehicles merge: a vehicle out racing keeps its twin on the track, which would
    // run on, paying laps, after its apron vehicle had gone.
    if (!carPart || carPart == this || !IsParked() || !carPart->IsParked())
    {
        BackToSlot();
        return;
    }
    const auto* next = heroData
                           ? DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(heroData->id + 1)
                           : nullptr;
    ParkItem* targetSlot = carPart->Slot();
    if (!next || !targetSlot)
    {
        BackToSlot();
        return;
    }
    engine::GameObject* model = LoadModel(*next, &targetSlot->GetGameObject());
    if (!model)
    {
        BackToSlot();
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    // The sum stops at the int64 limit and does not wrap round.
    player.SetRoleExp(Com::Orvane::Core::Utils::SaturatingAdd<int64_t>(player.RoleExp(), next->merge_exp));
    // The target goes before its successor takes the slot, so the slot never holds two vehicles.
    engine::GameObject::Destroy(&carPart->GetGameObject());
    auto* merged = model->GetComponent<CarParkController>();
    // The component is added only if the loaded model doesn't already carry one.
    if (!merged)
    {
        merged = model->AddComponent<CarParkController>();
    }
    // This saves the new vehicle under the target's slot id, replacing the old record, which is
    // why the target was destroyed directly and not through CarDestroy. Two of level 4 in slots 2
    // and 5, merged into 5, leave "5,0" in slot 5 and an empty record in slot 2.
    merged->OnHeroCreate(next, m_Spline.Get(), 0, targetSlot->m_ID, true, false);
    // Only a level above the highest one unlocked so far counts as new.
    if (next->id > player.RoleUnlockHero())
    {
        player.SetRoleUnlockHero(next->id);
        auto& hero = HeroInfoModel::Instance();
        hero.UpdateDropHeroInfo();
        hero.TotalTime = 15;
    }
    player.SetCombineCarNum(Com::Orvane::Core::Utils::SaturatingAdd(player.CombineCarNum(), 1));
    Com::Orvane::Scripts::Module::Player::PlayStatsModel::Instance().CountMerge();
    player.AddAcquireCarNum(next->id, 1);
    // The source vehicle goes last, since its heroData and spline are needed above; this also
    // empties its slot.
    CarDestroy();
    AudioManager::Instance().Play("MergeCar");
}

// Plays the arrival of a merged vehicle. Its body is hidden at once and shown again by the routine
// together with the effect.
void CarParkController::OnAnimationEnable()
{
    ParkItem* slot = Slot();
    if (!slot)
    {
        return;
    }
    engine::GameObject* body = GetGameObject().FindChild("Body");
    if (body)
    {
        body->SetActive(false);
    }
    if (heroData)
    {
        ExpStar::FlyToLevelBar(GetGameObject(), heroData->merge_exp);
    }
    // A routine lambda takes its handles as parameters: captures would not outlive the first suspension.
    slot->StartRoutine([](engine::Ref<ParkItem> slotRef, engine::Ref<engine::GameObject> self,
                          engine::Ref<engine::GameObject> bodyRef) -> engine::Routine {
        engine::Ref<engine::GameObject> effect;
        if (slotRef)
        {
            if (auto* e = OVEffect::CreateOVEffect("Effect-hecheng", &slotRef->GetGameObject()))
            {
                // Centred on the new vehicle, just over its roof.
                e->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                effect = e;
            }
        }
        if (bodyRef)
        {
            bodyRef->SetActive(true);
        }
        if (self)
        {
            BoardAnimations::Appear(self.Get(), "chuchang");
        }
        // The effect stays for half a second and is then removed. References are tested because
        // the vehicle or effect may be destroyed meanwhile.
        co_await engine::Wait(0.5);
        if (effect)
        {
            engine::GameObject::Destroy(effect.Get());
        }
    }(engine::Ref<ParkItem>(slot), engine::Ref<engine::GameObject>(&GetGameObject()),
                                                                   engine::Ref<engine::GameObject>(body)));
}

// Empties the slot, clears its record and destroys the vehicle. It touches neither the racing
// count nor a twin, so it is meant for a vehicle that is parked.
void CarParkController::CarDestroy()
{
    PlayerInfoModel::Instance().SetRoleHeroinfo(static_cast<int>(IdPark), "");
    if (auto* slot = Slot())
    {
        slot->SetState(0);
    }
    engine::GameObject::Destroy(&GetGameObject());
}

void CarParkController::ChangeRender(engine::GameObject* go, uint32_t state)
{
    ParkItem* slot = Slot();
    if (state == 1)
    {
        if (slot)
        {
            slot->SetSign(true);
        }
        // A light, see-through wash rather than a dark shape: the slot still reads as taken, and
        // its flag says the vehicle is out racing.
        ModelLook::SetColor(go, RacingTint);
    }
    else
    {
        if (slot)
        {
            slot->SetSign(false);
        }
        // White at full alpha undoes the racing tint, so the function can be called again for
        // either state.
        ModelLook::SetColor(go, {1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void CarParkController::CreateRoadCar(engine::SplinePath* spline, bool isInit)
{
    if (!heroData)
    {
        return;
    }
    engine::GameObject* root = engine::GameObject::Find("Road");
    engine::GameObject* model = LoadModel(*heroData, root);
    if (!model)
    {
        return;
    }
    // The twin only runs: it takes no taps or drags of the apron.
    if (auto* park = model->GetComponent<CarParkController>())
    {
        // The model can carry this same component, which on the twin would answer touches as if it
        // were parked.
        engine::GameObject::Destroy(park);
    }
    auto* road = model->AddComponent<CarRoadController>();
    carRoad = road;
    // isInit is passed on because a twin made during loading starts at speed 0.
    road->OnHeroCreate(heroData, spline, isInit);
}
