/*
 * Runs the car board from launch: it builds the road and its path, restores saved cars to their
 * slots, then places new ones from purchases, a timed box and a count of falling boxes. Execute
 * comes first, since it sets up the road the later steps read and subscribes the handlers. A
 * purchase is paid, then goes through DropRoutine to Place; while it waits for a slot it stands in
 * the saved owed list. Slots are shared through BoardModel, counts through PlayerInfoModel and the
 * box clock through HeroInfoModel.
 */
#include "game/board/InitCarCommand.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/board/BoardGuide.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBaseEvent.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/CarRoadController.h"
#include "game/board/HudText.h"
#include "game/board/ParkItem.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/CommonObjects.h"
#include "game/core/ETimer.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/core/RoutineManager.h"
#include "game/numbers/AlphasInt.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/HeroInfoModel.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace Com::Orvane::Core;
using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Scripts::Module::Hero::HeroInfoModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoEvent;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopEvent;

namespace {
// Held in the world, so each world has its own current command. The reference doesn't keep the
// command alive and reads as null once it is gone.
struct CurrentCommand
{
    engine::Ref<InitCarCommand> command;
};

const CfgHeroAttributemain* HeroRow(int level)
{
    return DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(level);
}
} // namespace

InitCarCommand* InitCarCommand::Current()
{
    // Find doesn't create the state, so asking before Execute has run gives null.
    auto* state = engine::World::Current().Find<CurrentCommand>();
    return state ? state->command.Get() : nullptr;
}

// Sets the board up in a fixed order: the road first, because restored cars are given its path,
// then the listeners, then the saved cars.
void InitCarCommand::Execute(IMessage& /*message*/)
{
    // The listeners and the repeating timer go on calling this command after Execute returns, so
    // it has to stay alive.
    KeepAlive();
    engine::World::Current().Get<CurrentCommand>().command = this;
    InitRoad();
    auto& bus = EventBus::GetDispatcher();
    bus.AddEventListener<ShopEvent>(ShopEvent::BUYHERO, engine::Listen(this, &InitCarCommand::BuyHero));
    bus.AddEventListener<CarBaseEvent>(CarBaseEvent::FALL,
                                       engine::Listen(this, &InitCarCommand::FallCarHandle));
    bus.AddEventListener<CarBaseEvent>(CarBaseEvent::TRIGGER,
                                       engine::Listen(this, &InitCarCommand::CarNumHandle));
    bus.AddEventListener<CarBaseEvent>(CarBaseEvent::LOADING,
                                       engine::Listen(this, &InitCarCommand::LoadingOverHandler));
    PlayerInfoEvent::Instance().OnRoleFallHeroInput(engine::Listen(this, &InitCarCommand::FallHeroHandler));
    PlayerInfoEvent::Instance().OnHeroCountInput(engine::Listen(this, &InitCarCommand::OnCarNum));
    HeroInfoModel::Instance().UpdateDropHeroInfo();
    // The timer captures a reference and checks it, so a tick after the command's end does
    // nothing.
    engine::Ref<InitCarCommand> self(this);
    m_breathe = ETimer::InvokeRepeating(
        [self] {
            if (self)
            {
                self->Breathe();
            }
        },
        0.0f, 1.0f);
    InitData();
    // Boxes still owed from an earlier run start here, without waiting for the count to change.
    if (PlayerInfoModel::Instance().RoleFallHero() > 0)
    {
        StartBoxFall();
    }
}

// Finds a component to run routines on: the main runner if there is one, otherwise a RoutineHost
// on the road, added at first need. The result is null without a road, so callers check it before
// starting anything.
engine::Component* InitCarCommand::Host()
{
    if (auto* main = RoutineManager::Main())
    {
        return main;
    }
    if (!m_Road)
    {
        return nullptr;
    }
    auto* host = m_Road->GetComponent<RoutineHost>();
    return host ? host : m_Road->AddComponent<RoutineHost>();
}

void InitCarCommand::InitRoad()
{
    // An existing road is reused as it stands; position and survival across scene loads are set
    // just for one created here.
    auto* road = engine::GameObject::Find("Road");
    if (!road)
    {
        road = engine::GameObject::Create("Road");
        road->GetTransform().SetLocalPosition({10.0f, -17.0f, -0.5f});
        road->SetDontDestroyOnLoad();
    }
    m_Road = road;
    auto& resources = engine::World::Current().GetResources();
    if (auto* path = resources.Instantiate(TrackTemplate, road))
    {
        path->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        m_goSpline = path;
        // The true argument extends the search to inactive children, so a path on a switched-off
        // child is still found.
        m_Spline = path->GetComponentInChildren<engine::SplinePath>(true);
    }
    else
    {
        OVDebug::Error("the track path could not be loaded");
    }
    if (!HudText)
    {
        HudText = resources.Instantiate("Prefab/Common/HudText", CommonObjects::UIBackgrounds());
        // A label without a parent has to be kept across scene loads by itself; under the UI
        // background it shares its parent's life.
        if (HudText && !CommonObjects::UIBackgrounds())
        {
            HudText->SetDontDestroyOnLoad();
        }
    }
}

// Restores the saved cars slot by slot, spreads those on the track, then queues the owed
// purchases. The order matters: restored cars take their saved slots before an owed one can look
// for a free slot.
void InitCarCommand::InitData()
{
    auto& player = PlayerInfoModel::Instance();
    player.SetHeroProfit(0.0);
    auto& parks = BoardModel::Instance().parkDic;
    uint32_t count = static_cast<uint32_t>(parks.size());
    for (uint32_t id = 1; id <= count; ++id)
    {
        std::string entry = player.GetRoleHeroinfo(static_cast<int>(id));
        if (entry.empty())
        {
            continue;
        }
        size_t comma = entry.find(',');
        // An entry reads "level,state": "12,1" gives level 12 with state 1, and "12" alone gives
        // state 0.
        unsigned long level = std::strtoul(entry.substr(0, comma).c_str(), nullptr, 10);
        unsigned long state =
            comma == std::string::npos ? 0 : std::strtoul(entry.substr(comma + 1).c_str(), nullptr, 10);
        if (level == 0)
        {
            break;
        }
        OnCreateCar(static_cast<int>(level), static_cast<uint32_t>(state), id, false, 0, true);
    }
    // Runs after the loop because the spacing depends on how many cars ended up on the road.
    SpreadRestoredCars();
    // Purchases paid before the last stop that found no slot come next: no more than the apron could
    // ever be owed (each waits for a slot a frame at a time), and only vehicles of the tables.
    auto owed = Owed();
    size_t most =
        static_cast<size_t>(Com::Orvane::Scripts::Module::Player::SavedValueCheck::MostOwedVehicles());
    // Known vehicles move to the front in their saved order, and unknown marks where they end.
    // With 12 entries, 3 of them unknown, named is 9; if most were 8, the ninth would be dropped
    // too.
    auto unknown = std::remove_if(owed.begin(), owed.end(), [](const auto& o) { return !HeroRow(o.first); });
    size_t named = static_cast<size_t>(unknown - owed.begin());
    if (unknown != owed.end() || named > most)
    {
        // Logged before the erase, while owed.size() still counts the rejected entries.
        engine::Log::Warningf("SAVE: {} holds {} owed vehicle(s), {} of them not of the tables; {} kept",
                              OwedKey, owed.size(), owed.size() - named, std::min(named, most));
        owed.erase(unknown, owed.end());
        owed.resize(std::min(named, most));
        SaveOwed(owed);
    }
    for (const auto& [level, type] : owed)
    {
        if (const auto* row = HeroRow(level))
        {
            if (auto* host = Host())
            {
                // Passing true says the entry is already in the save: it is not added again, and
                // it is removed once the car is placed.
                host->StartRoutine(DropRoutine(row, type, true));
            }
        }
    }
}

// Returns the distance along the path whose sampled point lies nearest the "CarScore" object, or 0
// when the path or that object is missing.
float InitCarCommand::FinishDistance() const
{
    engine::SplinePath* path = m_Spline.Get();
    engine::GameObject* finish = m_goSpline ? m_goSpline->FindChild("CarScore") : nullptr;
    if (!path || !path->IsValid() || !finish)
    {
        return 0.0f;
    }
    // Sampled once a launch, one point per path unit: close enough to keep the cars off the line.
    glm::vec3 at = finish->GetTransform().Position();
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    for (float d = 0.0f; d < path->Length(); d += 1.0f)
    {
        glm::vec3 offset = path->PointAt(d) - at;
        // Squared lengths rank the points in the same order as true lengths and need no square
        // root.
        float squared = glm::dot(offset, offset);
        if (squared < bestDistance)
        {
            bestDistance = squared;
            best = d;
        }
    }
    return best;
}

void InitCarCommand::SpreadRestoredCars()
{
    engine::SplinePath* path = m_Spline.Get();
    if (!m_Road || !path || !path->IsValid())
    {
        return;
    }
    std::vector<engine::SplineFollower*> followers;
    for (auto* car : m_Road->GetComponentsInChildren<CarRoadController>())
    {
        // Cars without a follower are left out, so they don't widen the gaps between the others.
        if (auto* follower = car->Follower())
        {
            followers.push_back(follower);
        }
    }
    if (followers.empty())
    {
        return;
    }
    // Restored cars would all stand at the path's start and run as one clump, paying their laps
    // together. Evenly spaced, with the finish line midway between two of them, they pay one after
    // another as on a track filled car by car; none stands on the line, which would pay a lap.
    float gap = path->Length() / static_cast<float>(followers.size());
    float finish = FinishDistance();
    for (size_t i = 0; i < followers.size(); ++i)
    {
        // The half step keeps the line midway. With a path of 100, four cars and the finish at 10,
        // the gap is 25 and the cars stand at 22.5, 47.5, 72.5 and 97.5, the nearest two each 12.5
        // from the line.
        followers[i]->SetDistance(finish + gap * (static_cast<float>(i) + 0.5f));
    }
}

// Builds a car of the given level in the given slot, for restored cars and for both kinds of free
// box. It returns null when the level has no row, the slot is missing or the model fails to load.
// It does not touch the acquire count; callers that hand out a new car add to it themselves.
CarParkController* InitCarCommand::OnCreateCar(int level, uint32_t state, uint32_t parkIndex, bool isBox,
                                               int boxType, bool isInit)
{
    const auto* row = HeroRow(level);
    auto& parks = BoardModel::Instance().parkDic;
    auto it = parks.find(parkIndex);
    if (!row || it == parks.end() || !it->second)
    {
        return nullptr;
    }
    ParkItem* slot = it->second.Get();
    auto* go = CarParkController::LoadModel(*row, &slot->GetGameObject());
    if (!go)
    {
        return nullptr;
    }
    auto* car = go->AddComponent<CarParkController>();
    car->OnHeroCreate(row, m_Spline.Get(), state, parkIndex, false, isInit);
    if (isBox)
    {
        CarBox::Drop(go, slot, boxType);
    }
    return car;
}

// Handles a purchase in the order look up, pay, deliver. An unknown level therefore costs nothing,
// and a refused payment places nothing.
void InitCarCommand::BuyHero(ShopEvent& e)
{
    if (!(e.Type() == ShopEvent::BUYHERO))
    {
        return;
    }
    const auto* bought = HeroRow(e.Level);
    if (!bought)
    {
        // Nothing to deliver: nothing is charged.
        OVDebug::Error("创建对象失败。");
        return;
    }
    // The economy checks and takes the price; a request that cannot be paid places nothing.
    auto paid = Com::Orvane::Scripts::Module::Economy::Purchase::Buy(
        e.Level, Com::Orvane::Scripts::Module::Economy::CurrencyOf(e.MoneyType));
    // Written back into the event so that its sender can see why the purchase was refused.
    e.Refused = paid.refused;
    if (!paid)
    {
        OVDebug::Log("BOARD: purchase of level " + std::to_string(e.Level) + " refused: not enough to pay");
        return;
    }
    // Drop type 2 becomes box type 10 and skips the upgrade offer below.
    if (e.DropType == 2)
    {
        DropBox(bought, 10);
        return;
    }
    auto& board = BoardModel::Instance();
    const auto* row = board.UpgradeFor(e.Level);
    // An offer needs a row other than the bought one and a handler to show it. Otherwise the
    // bought car is dropped directly.
    if (row && row != bought && board.offerUpgrade)
    {
        OfferUpgrade(bought, row, e.DropType);
        return;
    }
    DropBox(bought, e.DropType);
}

void InitCarCommand::OfferUpgrade(const CfgHeroAttributemain* bought, const CfgHeroAttributemain* upper,
                                  int type)
{
    // Until the player answers, the bought vehicle is owed: saved with the payment, so a stop in
    // between delivers it at the next start.
    auto owed = Owed();
    owed.emplace_back(bought->id, type);
    SaveOwed(owed);
    engine::Ref<InitCarCommand> self(this);
    // Accepting clears the bought car's entry before the better one is dropped. If no slot is
    // free, DropRoutine records the better car itself, so the two are not owed together.
    auto accept = [self, bought, upper, type] {
        if (self)
        {
            ForgetOwed(bought->id, type);
            self->DropBox(upper, type);
        }
    };
    auto decline = [self, bought, type] {
        if (auto* host = self ? self->Host() : nullptr)
        {
            // The entry was saved above, so the routine is told it exists and clears it after
            // placing the car.
            host->StartRoutine(self->DropRoutine(bought, type, true));
        }
    };
    BoardModel::Instance().offerUpgrade(accept, decline);
}

// Removes one matching entry and stops. With "5:1;5:1" saved, one delivery leaves "5:1" for the
// second purchase.
void InitCarCommand::ForgetOwed(int level, int type)
{
    auto owed = Owed();
    for (auto it = owed.begin(); it != owed.end(); ++it)
    {
        if (it->first == level && it->second == type)
        {
            owed.erase(it);
            break;
        }
    }
    SaveOwed(owed);
}

void InitCarCommand::DropBox(const CfgHeroAttributemain* heroData, int type)
{
    if (!heroData)
    {
        OVDebug::Error("创建对象失败。");
        return;
    }
    if (auto* host = Host())
    {
        host->StartRoutine(DropRoutine(heroData, type, false));
    }
}

// Reads the saved list of "level:type" items parted by semicolons: "5:1;7:10" gives (5, 1) and (7,
// 10). An item without a colon gets type 0, and one whose level doesn't parse to a positive number
// is skipped.
std::vector<std::pair<int, int>> InitCarCommand::Owed()
{
    std::vector<std::pair<int, int>> out;
    std::string text = GameDataManager::GetString(OwedKey, "");
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(';', start);
        std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t colon = item.find(':');
        int level = std::atoi(item.substr(0, colon).c_str());
        int type = colon == std::string::npos ? 0 : std::atoi(item.substr(colon + 1).c_str());
        if (level > 0)
        {
            out.emplace_back(level, type);
        }
        if (end == std::string::npos)
        {
            break;
        }
        start = end + 1;
    }
    return out;
}

// Writes the format that Owed reads and replaces the whole list, so callers load it, change it and
// save it in one go.
void InitCarCommand::SaveOwed(const std::vector<std::pair<int, int>>& owed)
{
    std::string text;
    for (const auto& [level, type] : owed)
    {
        if (!text.empty())
        {
            text += ";";
        }
        text += std::to_string(level) + ":" + std::to_string(type);
    }
    GameDataManager::SetString(OwedKey, text);
}

// Delivers one paid car, waiting for a slot if need be. owedAlready tells whether the save holds
// an entry for it, which decides whether to add one on a wait or failure and whether to remove one
// on success.
engine::Routine InitCarCommand::DropRoutine(const CfgHeroAttributemain* heroData, int type, bool owedAlready)
{
    auto& model = BoardModel::Instance();
    if (model.freePark.empty())
    {
        // Paid for and no slot: the vehicle is owed (saved with the payment) until a slot frees.
        if (!owedAlready)
        {
            auto owed = Owed();
            owed.emplace_back(heroData->id, type);
            SaveOwed(owed);
        }
        // From here the entry exists, so a later failure must not add a second one and a success
        // must clear it.
        owedAlready = true;
        co_await engine::NextFrame();
        // Asked again each frame, since several routines may wait for the same slot. There is no
        // wait between leaving this loop and calling Place, so another routine can't step in
        // between.
        while (BoardModel::Instance().freePark.empty())
        {
            co_await engine::NextFrame();
        }
    }
    if (!Place(heroData, type))
    {
        // The slot or the model failed: the vehicle stays owed for the next start.
        if (!owedAlready)
        {
            auto owed = Owed();
            owed.emplace_back(heroData->id, type);
            SaveOwed(owed);
        }
        co_return;
    }
    if (owedAlready)
    {
        ForgetOwed(heroData->id, type);
    }
}

// Puts a car into a free slot and returns false if there is no slot or no model. The acquire count
// goes up last, so a failed attempt isn't counted and can be retried.
bool InitCarCommand::Place(const CfgHeroAttributemain* heroData, int type)
{
    auto& model = BoardModel::Instance();
    if (model.freePark.empty())
    {
        return false;
    }
    // During the first guide the front slot is taken, which makes the place predictable; otherwise
    // it is drawn at random.
    uint32_t slotId = BoardGuide::IsFirstGuideRunning() ? model.freePark.front() : RandomFreeSlot();
    auto it = model.parkDic.find(slotId);
    if (it == model.parkDic.end() || !it->second)
    {
        OVDebug::Error("创建对象失败。");
        return false;
    }
    ParkItem* slot = it->second.Get();
    auto* go = CarParkController::LoadModel(*heroData, &slot->GetGameObject());
    if (!go)
    {
        return false;
    }
    auto* car = go->AddComponent<CarParkController>();
    car->OnHeroCreate(heroData, m_Spline.Get(), 0, slotId, false, false);
    // Types 1 and 10 arrive in a box, while other types play the slot's own purchase animation.
    if (type == 1 || type == 10)
    {
        CarBox::Drop(go, slot, type);
    }
    else
    {
        slot->OnBuyCarAnim(go);
    }
    PlayerInfoModel::Instance().AddAcquireCarNum(heroData->id, 1);
    return true;
}

// Picks by running sum: with rates 50, 30 and 20, draws 1 to 49 give index 0, 50 to 79 give 1 and
// 80 to 99 give 2. A draw of 100 passes no sum and falls back to 0, which brings index 0 to its
// full 50. An empty list also gives 0.
int InitCarCommand::PickIndex(const std::vector<int>& rate, int draw)
{
    int sum = 0;
    for (size_t i = 0; i < rate.size(); ++i)
    {
        sum += rate[i];
        if (sum > draw)
        {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int InitCarCommand::rand(const std::vector<int>& rate, int total)
{
    return PickIndex(rate, engine::World::Current().GetRandom().Range(1, total + 1));
}

// Counts from 1, so that 0 can mean no free slot.
int InitCarCommand::ParkIndex()
{
    int n = static_cast<int>(BoardModel::Instance().freePark.size());
    return n <= 0 ? 0 : engine::World::Current().GetRandom().Range(1, n + 1);
}

uint32_t InitCarCommand::RandomFreeSlot()
{
    int index = ParkIndex();
    // Takes the 1 off again to index the list. A result of 0 matches no slot number, as those
    // start at 1.
    return index <= 0 ? 0 : BoardModel::Instance().freePark[static_cast<size_t>(index - 1)];
}

// Ticks once a second and drops a free box when the clock runs out. The clock stands still during
// the first guide.
void InitCarCommand::Breathe()
{
    if (BoardGuide::IsFirstGuideRunning())
    {
        return;
    }
    auto& hero = HeroInfoModel::Instance();
    hero.TotalTime -= 1;
    if (hero.TotalTime > 0)
    {
        return;
    }
    int index = rand(hero.rate, 100);
    if (!hero.carList.empty())
    {
        if (BoardModel::Instance().freePark.empty())
        {
            // Leaves the clock at zero or below, so the next tick tries again and a box follows
            // within about a second of a slot coming free.
            return;
        }
        // The rates may have more entries than the car list; an index past its end falls back to
        // the first car.
        int level = hero.carList[static_cast<size_t>(index) < hero.carList.size() ? index : 0];
        OnCreateCar(level, 0, RandomFreeSlot(), true, 0, false);
        PlayerInfoModel::Instance().AddAcquireCarNum(level, 1);
    }
    // Reached after a drop and also when the car list is empty, so the next attempt comes 30 ticks
    // later.
    hero.TotalTime = 30;
}

// The count passed in isn't needed, because the routine reads the current one from the player
// model.
void InitCarCommand::FallHeroHandler(int /*count*/)
{
    StartBoxFall();
}

void InitCarCommand::StartBoxFall()
{
    // One routine at a time; it picks up whatever is owed when it looks again.
    if (m_boxFallRunning)
    {
        return;
    }
    if (auto* host = Host())
    {
        // Set before the start, so a routine that finished at once would still leave the flag
        // cleared.
        m_boxFallRunning = true;
        host->StartRoutine(BoxFallCountDown());
    }
}

// Drops one box per half second while any are owed: three boxes take at least 1.5 seconds. With a
// full board or no cars to choose from, the count stays and the loop tries again after the next
// wait.
engine::Routine InitCarCommand::BoxFallCountDown()
{
    engine::Ref<InitCarCommand> self(this);
    while (PlayerInfoModel::Instance().RoleFallHero() > 0)
    {
        co_await engine::Wait(0.5);
        // The command may have ended during the wait, so this check comes before any member is
        // used.
        if (!self)
        {
            co_return;
        }
        auto& player = PlayerInfoModel::Instance();
        // The count is read again because it can change during the wait.
        if (player.RoleFallHero() <= 0)
        {
            break;
        }
        auto& hero = HeroInfoModel::Instance();
        int index = rand(hero.rateHigh, 100);
        if (!hero.carHighList.empty() && !BoardModel::Instance().freePark.empty())
        {
            int level = hero.carHighList[static_cast<size_t>(index) < hero.carHighList.size() ? index : 0];
            // The routine is already running: the count change must not start a second one.
            player.SetRoleFallHero(player.RoleFallHero() - 1);
            OnCreateCar(level, 0, RandomFreeSlot(), true, 2, false);
            player.AddAcquireCarNum(level, 1);
        }
    }
    if (self)
    {
        // Cleared on leaving the loop, so a later count can start a new routine.
        m_boxFallRunning = false;
    }
}

void InitCarCommand::LoadingOverHandler(CarBaseEvent& /*e*/)
{
    if (auto* host = Host())
    {
        host->StartRoutine(OnInitRoad());
    }
}

// Applies speed to the road cars one at a time, 0.2 seconds apart, so five cars take a second.
// They are gathered as references first, and a car destroyed during a wait is skipped.
engine::Routine InitCarCommand::OnInitRoad()
{
    std::vector<engine::Ref<CarRoadController>> cars;
    if (m_Road)
    {
        for (auto* car : m_Road->GetComponentsInChildren<CarRoadController>())
        {
            cars.emplace_back(car);
        }
    }
    for (auto& car : cars)
    {
        co_await engine::Wait(0.2);
        if (car)
        {
            car->ApplySpeed();
        }
    }
}

void InitCarCommand::FallCarHandle(CarBaseEvent& /*e*/) {}

void InitCarCommand::CarNumHandle(CarBaseEvent& /*e*/)
{
    OnCarNum(PlayerInfoModel::Instance().HeroCount());
}

// Moves the label over the billboard and writes the number of cars against the limit for the
// player's level. If the label, the road camera or the billboard is missing, the label keeps its
// old text and place.
void InitCarCommand::OnCarNum(int numHero)
{
    if (!HudText)
    {
        return;
    }
    auto* roadCameraGo = CommonObjects::RoadCamera();
    // Found by its scene path, so renaming or moving the object there stops the label from
    // updating.
    auto* board = engine::GameObject::Find("Main Sence/luntai/guanggaopai (1)");
    auto* roadCamera = roadCameraGo ? roadCameraGo->GetComponent<engine::Camera>() : nullptr;
    if (!roadCamera || !board)
    {
        return;
    }
    glm::vec3 screen = roadCamera->WorldToScreenPoint(board->GetTransform().Position());
    engine::Camera* bg = nullptr;
    if (auto* bgGo = CommonObjects::UICameraBg())
    {
        bg = bgGo->GetComponent<engine::Camera>();
    }
    // The billboard's screen point from the road camera is turned back into a world point of the
    // background UI camera, since the two cameras see different spaces. Without that camera the
    // screen point itself is used.
    glm::vec3 world = bg ? bg->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : screen;
    HudText->GetTransform().SetPosition(world);
    // The leading colons name the component class, which the member of the same name hides inside
    // this class.
    if (auto* label = HudText->GetComponent<::HudText>())
    {
        label->text =
            std::to_string(numHero) + "/" +
            std::to_string(BoardModel::Instance().OnLevelInfoRun(PlayerInfoModel::Instance().RoleLevel()));
    }
}
