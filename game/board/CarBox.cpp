/*
 * Hides a delivered vehicle in a box on its slot and brings it out when the box opens. Drop builds
 * the box inactive and starts Appear, which shows it after the slot's door has opened; a tap or a
 * timer then calls Open, and Open starts Reveal, which swaps box for vehicle. Both routines run on
 * the slot and hold the box by reference, checking it again after each wait because it may be gone
 * by then.
 */
#include "game/board/CarBox.h"

#include "engine/core/World.h"
#include "engine/input/TapHandle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardAnimations.h"
#include "game/board/BoardGuide.h"
#include "game/board/CarParkController.h"
#include "game/board/OVEffect.h"
#include "game/board/ParkItem.h"
#include "game/player/HeroInfoModel.h"
#include "game/ui/AudioManager.h"

const char* CarBox::ModelName(int type)
{
    switch (type)
    {
    case 1:
        return "box2ji";
    case 2:
        return "box3ji";
    default:
        return "box";
    }
}

// Returns nullptr when the vehicle or slot is missing, and also when the model can't be made; in
// that last case the vehicle is shown again first.
CarBox* CarBox::Drop(engine::GameObject* carGo, ParkItem* slotItem, int boxType)
{
    if (!carGo || !slotItem)
    {
        return nullptr;
    }
    carGo->SetActive(false);
    auto& go = slotItem->GetGameObject();
    auto* model = go.GetWorld().GetResources().Instantiate(
        std::string(CarParkController::HeroFolder) + ModelName(boxType), &go);
    if (!model)
    {
        // Without its box the vehicle simply stands there.
        carGo->SetActive(true);
        return nullptr;
    }
    // Stays hidden until Appear activates it 0.3 s later, when the door is open.
    model->SetActive(false);
    // On the slot's centre, where the vehicle it holds stands and where a tap on the slot lands.
    model->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* box = model->AddComponent<CarBox>();
    box->type = boxType;
    box->car = carGo;
    box->slot = slotItem;
    auto* tap = model->AddComponent<engine::TapHandle>();
    tap->onTap.Add(engine::Listen(box, &CarBox::OnTap));
    slotItem->StartRoutine(Appear(engine::Ref<CarBox>(box)));
    return box;
}

void CarBox::OnTap(const engine::Gesture& /*g*/)
{
    if (!BoardGuide::TakesTap(GetGameObject()))
    {
        return;
    }
    Open();
}

engine::Routine CarBox::Appear(engine::Ref<CarBox> box)
{
    engine::Ref<ParkItem> slot = box ? box->slot : engine::Ref<ParkItem>();
    if (slot)
    {
        slot->OpenDoor(0.1f);
    }
    co_await engine::Wait(0.3);
    if (!box)
    {
        co_return;
    }
    box->GetGameObject().SetActive(true);
    BoardAnimations::Appear(&box->GetGameObject(), "boom");
    if (slot)
    {
        slot->CloseDoor(0.3f);
    }
    // Type 10 waits for a tap. The others open by themselves 5.5 s after they appear, unless a tap
    // came first.
    if (box->type == 10)
    {
        co_return;
    }
    co_await engine::Wait(5.5);
    if (box && !box->m_open)
    {
        box->Open();
    }
}

// The flag is set before anything else, so a second tap or the timer can't start a second Reveal.
void CarBox::Open()
{
    if (m_open)
    {
        return;
    }
    m_open = true;
    BoardAnimations::CrossFade(&GetGameObject(), "open", 0.3f);
    Com::Orvane::Core::AudioManager::Instance().Play("OpenBox");
    Com::Orvane::Scripts::Module::Hero::HeroInfoModel::Instance().TotalTime = 15;
    if (slot)
    {
        slot->StartRoutine(Reveal(engine::Ref<CarBox>(this)));
    }
}

// Counted from the opening, the vehicle replaces the box at 0.5 s, settles into "stand" at 1.3 s,
// and effect and box are destroyed at 2.1 s. The box is only hidden until then, since the later
// steps still reach the vehicle through it.
engine::Routine CarBox::Reveal(engine::Ref<CarBox> box)
{
    co_await engine::Wait(0.5);
    if (!box)
    {
        co_return;
    }
    box->GetGameObject().SetActive(false);
    engine::Ref<engine::GameObject> effect;
    if (box->car)
    {
        box->car->SetActive(true);
        BoardAnimations::CrossFade(box->car.Get(), "chuchang", 0.3f);
    }
    if (box->slot)
    {
        if (auto* e = OVEffect::CreateOVEffect("Effect-hecheng", &box->slot->GetGameObject()))
        {
            e->GetTransform().SetLocalPosition({0.0f, 2.0f, -2.0f});
            effect = e;
        }
    }
    co_await engine::Wait(0.8);
    if (box && box->car)
    {
        BoardAnimations::CrossFade(box->car.Get(), "stand", 0.3f);
    }
    co_await engine::Wait(0.8);
    // The effect has its own reference, so it is removed even if the box has gone in the meantime.
    if (effect)
    {
        engine::GameObject::Destroy(effect.Get());
    }
    if (box)
    {
        engine::GameObject::Destroy(&box->GetGameObject());
    }
}
