/*
 * Answers the guide view's questions about the board by walking the board's slots afresh on each
 * call, so no vehicle or box is remembered here. Only the on-screen flag is kept in this per-world
 * object; the drag flag lives in BoardGuide along with the drag's source and drop callback.
 * GuideView sets both flags as steps begin and end.
 */
#include "game/modules/guide/GuideModel.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardGuide.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/core/EventDispatcher.h"

namespace Com::Orvane::Scripts::Module::Guide {

GuideModel& GuideModel::Instance()
{
    return engine::World::Current().Get<GuideModel>();
}

bool GuideModel::IsGuide()
{
    return Instance().m_isGuide;
}

void GuideModel::SetIsGuide(bool v)
{
    Instance().m_isGuide = v;
}

bool GuideModel::isDrag()
{
    return BoardGuide::Instance().isDrag;
}

void GuideModel::SetIsDrag(bool v)
{
    auto& board = BoardGuide::Instance();
    board.isDrag = v;
    // Ending a drag also drops its source and callback, so neither outlives the step. Starting one
    // leaves them alone: HeroOperateDrag fills them in itself.
    if (!v)
    {
        board.dragSource.Reset();
        board.onDrop = nullptr;
    }
}

// Occupancy is the only test, so a vehicle out on the track counts too; HeroOperateDrag checks
// IsParked itself. The list may be shorter than `count`.
std::vector<CarParkController*> GuideModel::LeisureHero(int count)
{
    std::vector<CarParkController*> out;
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (static_cast<int>(out.size()) >= count)
        {
            break;
        }
        if (auto* car = slot ? slot->Vehicle() : nullptr)
        {
            out.push_back(car);
        }
    }
    return out;
}

CarParkController* GuideModel::BusyHero()
{
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        auto* car = slot ? slot->Vehicle() : nullptr;
        if (car && car->carState == 1)
        {
            return car;
        }
    }
    return nullptr;
}

engine::GameObject* GuideModel::TutorialBox()
{
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (!slot)
        {
            continue;
        }
        for (auto* box : slot->GetGameObject().GetComponentsInChildren<CarBox>(true))
        {
            // A box already opened or about to be destroyed is passed over, so the step can't
            // point at one that is going away.
            if (!box->IsOpen() && !box->GetGameObject().IsDestroyPending())
            {
                return &box->GetGameObject();
            }
        }
    }
    return nullptr;
}

std::pair<engine::GameObject*, engine::GameObject*> GuideModel::SpecialStep(int guideID, int step)
{
    if (guideID != FirstGuide)
    {
        return {};
    }
    auto go = [](CarParkController* c) { return c ? &c->GetGameObject() : nullptr; };
    switch (step)
    {
    case 6:
    case 12: {
        auto cars = LeisureHero(2);
        // One vehicle makes no pair: both ends come back null and the drag step is skipped.
        if (cars.size() < 2)
        {
            return {};
        }
        return {go(cars[0]), go(cars[1])};
    }
    case 8:
    case 13: {
        auto cars = LeisureHero(1);
        if (cars.empty())
        {
            return {};
        }
        return {go(cars[0]), engine::GameObject::Find("Oringin")};
    }
    case 9: {
        // Asking for this step is what gives the vehicle, so every call requests another one.
        // StartStep asks once, then saves step 10 for a relaunch.
        Shop::ShopEvent e(Shop::ShopEvent::BUYHERO);
        e.Level = 2;
        // The tutorial's box costs nothing.
        e.MoneyType = 2;
        e.DropType = 2;
        Core::EventBus::GetDispatcher().DispatchEvent(e);
        return {};
    }
    case 11:
        return {TutorialBox(), nullptr};
    default:
        return {};
    }
}

} // namespace Com::Orvane::Scripts::Module::Guide
