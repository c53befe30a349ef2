/*
 * Runs one apron slot: its free or occupied state, its doors, and the entrance of a vehicle placed
 * in it. Init has to come first, because it stores the id, the resting door positions and the
 * decorations that the other methods use. SetState keeps the shared BoardModel::freePark list in
 * step with the slot, while Vehicle searches the slot's children for the parked vehicle instead of
 * storing it. An entrance starts in OnBuyCarAnim or OnEnable and runs through DoorAppearance to
 * DropIn.
 */
#include "game/board/ParkItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAnimations.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/OVEffect.h"

#include <algorithm>

void ParkItem::Init(uint32_t id)
{
    m_ID = id;
    auto& go = GetGameObject();
    m_Left = go.FindChild("Object023");
    m_Right = go.FindChild("Object038");
    // The resting x of each leaf is the fixed base for opening and closing, so repeated or
    // interrupted moves cannot add up to a drift.
    m_leftX = m_Left ? m_Left->GetTransform().LocalPosition().x : 0.0f;
    m_rightX = m_Right ? m_Right->GetTransform().LocalPosition().x : 0.0f;
    if (auto* halo = OVEffect::CreateOVEffect("Effect-xuanzhong", &go))
    {
        halo->SetActive(false);
        m_haloEffect = halo;
    }
    if (auto* sign = go.GetWorld().GetResources().Instantiate("Prefab/Zorv_Modle/Goods/paizi", &go))
    {
        // The mark is drawn in the slot's own units: it stands on its slot and nowhere else.
        sign->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        sign->GetTransform().SetLocalScale(glm::vec3(1.0f));
        sign->SetActive(false);
        m_Paizi = sign;
    }
}

void ParkItem::SetState(int state)
{
    m_State = state;
    auto& model = BoardModel::Instance();
    auto* hit = GetGameObject().GetComponent<engine::BoxCollider>();
    if (state == 0)
    {
        if (hit)
        {
            hit->SetEnabled(true);
        }
        SetSign(false);
        // Setting a free slot to 0 again must not list its id twice. The sort restores ascending
        // order after the append: freeing 3 with {2, 5} listed gives {2, 5, 3}, then {2, 3, 5}.
        if (std::find(model.freePark.begin(), model.freePark.end(), m_ID) == model.freePark.end())
        {
            model.freePark.push_back(m_ID);
        }
        std::sort(model.freePark.begin(), model.freePark.end());
    }
    else
    {
        if (hit)
        {
            hit->SetEnabled(false);
        }
        std::erase(model.freePark, m_ID);
    }
}

void ParkItem::OpenDoor(float seconds)
{
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    if (m_Left)
    {
        // The leaves part by 5 units each: one resting at x = 2 slides to -3, and CloseDoor brings
        // it back to 2.
        tweens.LocalMoveX(m_Left.Get(), m_leftX - 5.0f, seconds);
    }
    if (m_Right)
    {
        tweens.LocalMoveX(m_Right.Get(), m_rightX + 5.0f, seconds);
    }
}

void ParkItem::CloseDoor(float seconds)
{
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    if (m_Left)
    {
        tweens.LocalMoveX(m_Left.Get(), m_leftX, seconds);
    }
    if (m_Right)
    {
        tweens.LocalMoveX(m_Right.Get(), m_rightX, seconds);
    }
}

void ParkItem::SetHalo(bool active)
{
    if (m_haloEffect)
    {
        m_haloEffect->SetActive(active);
    }
}

void ParkItem::SetSign(bool active)
{
    if (m_Paizi)
    {
        m_Paizi->SetActive(active);
    }
}

CarParkController* ParkItem::Vehicle() const
{
    auto& go = GetGameObject();
    for (size_t i = 0; i < go.ChildCount(); ++i)
    {
        auto* child = go.Child(i);
        // A vehicle marked for destruction can still be among the children. Skipping it keeps it
        // from being reported in place of a live one.
        if (child->IsDestroyPending())
        {
            continue;
        }
        if (auto* car = child->GetComponent<CarParkController>())
        {
            return car;
        }
    }
    return nullptr;
}

void ParkItem::OnEnable()
{
    // A slot shown again with its vehicle plays the doors (the first enable has no vehicle yet).
    if (auto* car = Vehicle(); car && car->GetGameObject().ActiveSelf())
    {
        OnBuyCarAnim(&car->GetGameObject());
    }
}

void ParkItem::OnBuyCarAnim(engine::GameObject* car)
{
    if (!car)
    {
        return;
    }
    StartRoutine(DoorAppearance(engine::Ref<engine::GameObject>(car)));
}

// The vehicle is held as a Ref because it may be destroyed during the wait, hence the second check
// afterwards. The doors close in either case.
engine::Routine ParkItem::DoorAppearance(engine::Ref<engine::GameObject> car)
{
    if (car)
    {
        car->SetActive(false);
    }
    OpenDoor(0.1f);
    // The doors need 0.1 s to open, so they stand open for about 0.2 s before the vehicle appears.
    co_await engine::Wait(0.3);
    if (car)
    {
        car->SetActive(true);
        BoardAnimations::Appear(car.Get(), "chuchang");
        DropIn(car.Get());
    }
    CloseDoor(0.3f);
}

void ParkItem::DropIn(engine::GameObject* car)
{
    // Heights over the slot's floor, in the board's units (a vehicle is about one high).
    constexpr float kDropHeight = 2.5f;
    constexpr float kHopHeight = 0.25f;
    auto& transform = car->GetTransform();
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform.SetLocalPosition({0.0f, kDropHeight, 0.0f});
    engine::Ref<engine::GameObject> ref(car);
    auto height = [ref] { return ref ? ref->GetTransform().LocalPosition().y : 0.0f; };
    auto setHeight = [ref](float y) {
        auto* controller = ref ? ref->GetComponent<CarParkController>() : nullptr;
        // During a drag the tweens keep running but write nothing, so they do not fight the drag
        // over the position.
        if (!ref || (controller && controller->dragging))
        {
            return;
        }
        // A vehicle sent racing mid-fall leaves its mark on the floor at once.
        bool parked = !controller || controller->carState == 0;
        ref->GetTransform().SetLocalPosition({0.0f, parked ? y : 0.0f, 0.0f});
    };
    auto& tweens = car->GetWorld().Get<engine::Tweens>();
    auto fall = tweens.To(height, setHeight, 0.0f, 0.22f, car);
    fall->SetEase(engine::Ease::InQuad);
    auto up = tweens.To(height, setHeight, kHopHeight, 0.08f, car);
    up->SetEase(engine::Ease::OutQuad);
    auto down = tweens.To(height, setHeight, 0.0f, 0.08f, car);
    down->SetEase(engine::Ease::InQuad);
    // The steps run one after another: 0.22 s down from 2.5, 0.08 s up to 0.25 and 0.08 s back to
    // 0, 0.38 s in all.
    tweens.Sequence()->Append(fall).Append(up).Append(down);
}
