// Console commands of the board: buy LEVEL, tap slot:N | box:N | drone, drag slot:N slot:M | bin | origin,
// and the "slots", "track", "fallHero", "totalTime" and "income" fields of state. Taps and drags go
// through the engine's input at the object's screen point; they play out over the next frames.
#include "app/console/BotPlayer.h"
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/DroneCommands.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/ParkItem.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/player/HeroInfoModel.h"
#include "game/player/PlayerInfoModel.h"

#include <cmath>

namespace lapmerge {
namespace {

using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

// "slot:3" -> 3 under the prefix; false for anything else.
bool Target(const std::string& text, const std::string& prefix, uint32_t& id)
{
    // Searching backwards from position 0 can match only at the very start, so this is a plain
    // prefix test.
    if (text.rfind(prefix + ":", 0) != 0)
    {
        return false;
    }
    std::string number = text.substr(prefix.size() + 1);
    char* end = nullptr;
    unsigned long v = std::strtoul(number.c_str(), &end, 10);
    // The whole rest of the text must be a number from 1 to 1000: "slot:3x" stops at the x,
    // "slot:" has no digits, and "slot:-1" wraps to a huge value over the limit. The id is written
    // only on success.
    if (number.empty() || *end != '\0' || v == 0 || v > 1000)
    {
        return false;
    }
    id = static_cast<uint32_t>(v);
    return true;
}

std::string Buy(GameRun&, const std::vector<std::string>& a, nlohmann::json& out)
{
    char* end = nullptr;
    long level = a.size() == 1 ? std::strtol(a[0].c_str(), &end, 10) : 0;
    // The order of the tests matters: end stays null unless there is exactly one argument, so the
    // count must be checked before end is read.
    if (a.size() != 1 || a[0].empty() || *end != '\0' || level < 1)
    {
        return "usage: buy LEVEL";
    }
    // The range is checked before the cast, or a huge level could be cut down to a small one that
    // is in the tables.
    if (level > INT32_MAX ||
        !DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(static_cast<int>(level)))
    {
        return "buy: no vehicle of level " + a[0] + " in the tables";
    }
    // Read before buying, because a purchase raises the price: the answer must show what was paid,
    // not what the next one costs.
    auto price = BotPlayer::Price(static_cast<int>(level));
    std::string error = BotPlayer::Buy(static_cast<int>(level));
    if (!error.empty())
    {
        return error;
    }
    out["level"] = level;
    // Parsed rather than stored as text, so digits such as 1500 go out as a JSON number without
    // quotes.
    out["price"] = nlohmann::json::parse(price.Body());
    return {};
}

// An empty answer means only that the gesture was handed to the input. What it did shows in the
// state after some frames have run.
std::string Tap(GameRun&, const std::vector<std::string>& a, nlohmann::json&)
{
    uint32_t id = 0;
    if (a.size() == 1 && Target(a[0], "slot", id))
    {
        auto p = BotPlayer::SlotPoint(id);
        if (!p)
        {
            return "no slot " + std::to_string(id);
        }
        BotPlayer::Tap(*p);
    }
    else if (a.size() == 1 && Target(a[0], "box", id))
    {
        // No point comes back for a missing slot, an empty one, an opened box or a box that is
        // inactive, so one message covers them all.
        auto p = BotPlayer::BoxPoint(id);
        if (!p)
        {
            return "no closed box shown in slot " + std::to_string(id);
        }
        BotPlayer::Tap(*p);
    }
    else if (a.size() == 1 && a[0] == "drone")
    {
        return TapDrone();
    }
    else
    {
        return "usage: tap slot:N | tap box:N | tap drone";
    }
    return {};
}

// The start is looked up before the target is read: with an unknown slot and a misspelt target,
// the answer names the slot and not the usage.
std::string Drag(GameRun&, const std::vector<std::string>& a, nlohmann::json&)
{
    uint32_t from = 0, to = 0;
    if (a.size() != 2 || !Target(a[0], "slot", from))
    {
        return "usage: drag slot:N slot:M | drag slot:N bin | drag slot:N origin";
    }
    auto start = BotPlayer::SlotPoint(from);
    if (!start)
    {
        return "no slot " + std::to_string(from);
    }
    // Stays empty when the target is well formed but can't be found, which is reported apart from
    // a target that can't be read.
    std::optional<glm::vec2> end;
    if (Target(a[1], "slot", to))
    {
        end = BotPlayer::SlotPoint(to);
    }
    else if (a[1] == "bin")
    {
        end = BotPlayer::BinPoint();
    }
    else if (a[1] == "origin")
    {
        // The screen point (0, 0) is a constant, so unlike a slot or the bin this target can't be
        // missing.
        end = glm::vec2(0.0f);
    }
    else
    {
        return "usage: drag slot:N slot:M | drag slot:N bin | drag slot:N origin";
    }
    if (!end)
    {
        return "no such target: " + a[1];
    }
    // Both ends are fixed screen points by now; the drag doesn't follow a slot that moves while it
    // plays.
    BotPlayer::Drag(*start, *end);
    return {};
}

// Every slot gets an entry, and an empty one keeps the defaults. A parked vehicle has state 0 as
// well, so the level is what tells it from an empty slot.
void SlotsState(GameRun&, nlohmann::json& s)
{
    auto slots = nlohmann::json::array();
    for (auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        nlohmann::json j = {{"id", id}, {"level", 0}, {"state", 0}, {"boxed", false}};
        if (slot)
        {
            if (auto* car = slot->Vehicle())
            {
                j["level"] = car->heroData ? car->heroData->id : 0;
                j["state"] = car->carState;
                // Asks for the box itself and not its screen point, so an inactive box counts too:
                // a slot can read as boxed while `tap box:N` finds nothing to tap.
                j["boxed"] = BotPlayer::BoxIn(id) != nullptr;
            }
        }
        slots.push_back(j);
    }
    s["slots"] = slots;
}

// The two arrays run in step: with levels [5, 3] and laps [2, 0], the level 5 vehicle has done 2
// laps. A missing value is therefore written as 0 and not left out. Without a "Road" object both
// arrays are empty.
void TrackState(GameRun&, nlohmann::json& s)
{
    auto levels = nlohmann::json::array();
    auto laps = nlohmann::json::array();
    if (auto* road = engine::GameObject::Find("Road"))
    {
        for (auto* car : road->GetComponentsInChildren<CarRoadController>())
        {
            levels.push_back(car->heroData ? car->heroData->id : 0);
            auto* f = car->Follower();
            laps.push_back(f ? f->Laps() : 0);
        }
    }
    s["track"] = {{"levels", levels}, {"laps", laps}};
}

} // namespace

// The small fields look their models up inside the lambda, at each `state`, and hold no reference
// from the time of registration.
void RegisterBoardCommands()
{
    Console::Register("buy", Buy);
    Console::Register("tap", Tap);
    Console::Register("drag", Drag);
    Console::AddStateField("slots", SlotsState);
    Console::AddStateField("track", TrackState);
    Console::AddStateField("fallHero", [](GameRun&, nlohmann::json& s) {
        s["fallHero"] = PlayerInfoModel::Instance().RoleFallHero();
    });
    Console::AddStateField("totalTime", [](GameRun&, nlohmann::json& s) {
        s["totalTime"] = Com::Orvane::Scripts::Module::Hero::HeroInfoModel::Instance().TotalTime;
    });
    Console::AddStateField("income", [](GameRun&, nlohmann::json& s) {
        // Rounding keeps the floating type, so 12.4 is written as 12.0.
        s["income"] = std::round(TrackIncome::Instance().IncomePerSecond());
    });
}

} // namespace lapmerge
