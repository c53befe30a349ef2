#pragma once
// A whole game on a fresh save with the board up, and the player's gestures on it: taps and drags
// at the screen points of slots, vehicles and boxes, through the engine's input.
#include "app/console/GameRun.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace boardtest {

using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopEvent;

inline std::string TempSave(const std::string& tag)
{
    auto dir =
        std::filesystem::temp_directory_path() / ("lapmerge-board-" + tag + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "save.db").string();
}

class BoardGame
{
  public:
    // A new game; `guideOver` skips the first guide (most rules behave differently during it).
    explicit BoardGame(const std::string& savePath = {}, bool guideOver = true, uint64_t seed = 7)
    {
        lapmerge::RunOptions o;
        o.savePath = savePath;
        o.seed = seed;
        o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
        o.utcOffsetSeconds = 0;
        run = std::make_unique<lapmerge::GameRun>(o);
        Scope s(*this);
        if (guideOver)
        {
            PlayerInfoModel::Instance().SetIsFirstGuideOver(1);
        }
        run->Advance(0.5);
        if (!guideOver)
        {
            // The board's rules of the first guide, without the guide's screen over the board.
            Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(Com::Orvane::Core::ViewEvent(
                Com::Orvane::Core::ViewEvent::CLOSE,
                Com::Orvane::Core::ViewType{"Com.Orvane.Scripts.Module.Guide.GuideView"}));
        }
    }

    // Makes the game's world current for a block.
    struct Scope
    {
        explicit Scope(BoardGame& g) : scope(g.run->World()) {}
        engine::World::Scope scope;
    };

    engine::World& World() { return run->World(); }
    void Advance(double s) { run->Advance(s); }

    PlayerInfoModel& Player() { return PlayerInfoModel::Instance(); }
    MainPageModel& Model() { return MainPageModel::Instance(); }
    BoardModel& Board() { return BoardModel::Instance(); }

    ParkItem* Slot(uint32_t id)
    {
        auto it = Board().parkDic.find(id);
        return it == Board().parkDic.end() ? nullptr : it->second.Get();
    }
    CarParkController* Car(uint32_t id)
    {
        auto* slot = Slot(id);
        return slot ? slot->Vehicle() : nullptr;
    }
    int Level(uint32_t id)
    {
        auto* car = Car(id);
        return car && car->heroData ? car->heroData->id : 0;
    }

    glm::vec2 Screen(engine::GameObject* go)
    {
        auto* cam = engine::Camera::Main();
        glm::vec3 p = cam->WorldToScreenPoint(go->GetTransform().Position());
        return {p.x, p.y};
    }
    glm::vec2 SlotScreen(uint32_t id) { return Screen(&Slot(id)->GetGameObject()); }

    engine::Input& In() { return World().Get<engine::Input>(); }
    void TapAt(glm::vec2 p)
    {
        In().TapAt(p.x, p.y);
        Advance(0.1);
    }
    void TapSlot(uint32_t id) { TapAt(SlotScreen(id)); }
    void DragTo(glm::vec2 from, glm::vec2 to)
    {
        In().DragPath(from.x, from.y, to.x, to.y, 0.2f);
        Advance(0.4);
    }
    void Drag(uint32_t from, uint32_t to) { DragTo(SlotScreen(from), SlotScreen(to)); }
    glm::vec2 BinScreen() { return {620.0f, 110.0f}; }

    // What the buy button raises for a level (money type 0 coins at the economy's price, 1 diamonds,
    // 2 free).
    void Buy(int level, unsigned moneyType, int dropType = 0)
    {
        ShopEvent e(ShopEvent::BUYHERO);
        e.Level = level;
        e.MoneyType = moneyType;
        e.DropType = dropType;
        Com::Orvane::Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
    // Places vehicles through purchases that cost nothing, and lets their doors finish.
    void Place(int level, int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            Buy(level, 9u, 0);
        }
        Advance(0.5);
    }
    // The slot holding a vehicle of `level`, other than `except`.
    uint32_t SlotOf(int level, uint32_t except = 0)
    {
        for (auto& [id, slot] : Board().parkDic)
        {
            if (id != except && Level(id) == level)
            {
                return id;
            }
        }
        return 0;
    }
    int Parked()
    {
        int n = 0;
        for (auto& [id, slot] : Board().parkDic)
        {
            n += Car(id) ? 1 : 0;
        }
        return n;
    }
    std::vector<CarRoadController*> Running()
    {
        auto* road = engine::GameObject::Find("Road");
        return road ? road->GetComponentsInChildren<CarRoadController>() : std::vector<CarRoadController*>{};
    }

    std::unique_ptr<lapmerge::GameRun> run;
};

} // namespace boardtest
