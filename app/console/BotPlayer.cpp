#include "app/console/BotPlayer.h"
#include "game/config/CfgHeroAttributemain.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardModel.h"
#include "game/board/CarBox.h"
#include "game/board/DeleteCarItem.h"
#include "game/board/ParkItem.h"
#include "game/config/DBConfigManager.h"
#include "game/core/CommonObjects.h"
#include "game/economy/Economy.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

#include <map>
#include <vector>

namespace lapmerge {

using Com::Orvane::Scripts::Module::MainPage::MainPageModel;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopInfoModel;

namespace {
// Projects the object's position through the main camera and drops the depth. Without an object or
// a camera there is no point.
std::optional<glm::vec2> Project(engine::GameObject* go)
{
    auto* cam = engine::Camera::Main();
    if (!go || !cam)
    {
        return std::nullopt;
    }
    glm::vec3 p = cam->WorldToScreenPoint(go->GetTransform().Position());
    return glm::vec2(p.x, p.y);
}

ParkItem* SlotItem(uint32_t id)
{
    auto& parks = BoardModel::Instance().parkDic;
    auto it = parks.find(id);
    return it == parks.end() ? nullptr : it->second.Get();
}

// The boxes under each slot as a search of the slot's tree found them: the bot asks about every
// slot in each look, and a box comes, goes or moves only with a change the scene's active serial
// counts (an object added, moved, activated or deactivated). Being opened or destroyed is asked
// of each box when it is read.
struct SlotBoxes
{
    struct Entry
    {
        uint64_t serial = 0;
        const ParkItem* slot = nullptr;
        std::vector<engine::Ref<CarBox>> boxes;
    };
    std::map<uint32_t, Entry> bySlot;
};
} // namespace

std::optional<glm::vec2> BotPlayer::SlotPoint(uint32_t id)
{
    auto* slot = SlotItem(id);
    return slot ? Project(&slot->GetGameObject()) : std::nullopt;
}

CarBox* BotPlayer::BoxIn(uint32_t id)
{
    auto* slot = SlotItem(id);
    if (!slot)
    {
        return nullptr;
    }
    engine::World& world = slot->GetGameObject().GetWorld();
    auto& entry = world.Get<SlotBoxes>().bySlot[id];
    uint64_t serial = world.GetScene().ActiveSerial();
    if (entry.serial != serial || entry.slot != slot)
    {
        entry.serial = serial;
        entry.slot = slot;
        entry.boxes.clear();
        for (auto* box : slot->GetGameObject().GetComponentsInChildren<CarBox>(true))
        {
            entry.boxes.emplace_back(box);
        }
    }
    for (const auto& ref : entry.boxes)
    {
        CarBox* box = ref.Get();
        if (box && !box->IsDestroyPending() && !box->GetGameObject().IsDestroyPending() && !box->IsOpen())
        {
            return box;
        }
    }
    return nullptr;
}

std::optional<glm::vec2> BotPlayer::BoxPoint(uint32_t id)
{
    auto* box = BoxIn(id);
    // BoxIn does not ask whether the box is active; a tap needs one that is shown, so that is
    // tested here.
    return box && box->GetGameObject().ActiveInHierarchy() ? Project(&box->GetGameObject()) : std::nullopt;
}

std::optional<glm::vec2> BotPlayer::BinPoint()
{
    // The bin sits in the scene's own window under "Root"; the root "MainWindow" of the view layers
    // is another node of the same name and holds no bin.
    for (auto* anchor : {Com::Orvane::Core::CommonObjects::Root(), engine::GameObject::Find("MainWindow")})
    {
        if (auto* bin = anchor ? anchor->GetComponentInChildren<DeleteCarItem>() : nullptr)
        {
            // The bin's centre is used as a screen point as it stands, without the projection that
            // slots and boxes need.
            return bin->center;
        }
    }
    return std::nullopt;
}

void BotPlayer::Tap(glm::vec2 p)
{
    engine::World::Current().Get<engine::Input>().TapAt(p.x, p.y);
}

void BotPlayer::Drag(glm::vec2 from, glm::vec2 to)
{
    // The 0.2 s make 12 frames at 60 a second, which fits into the 18 of kGestureFrames; a longer
    // drag would need that constant raised too.
    engine::World::Current().Get<engine::Input>().DragPath(from.x, from.y, to.x, to.y, 0.2f);
}

namespace {

// The bot weighs every level's price at each look: a price is worked out again only when the text
// the save holds for it changed (a purchase raised it, a discount lowered it).
struct BotPrices
{
    std::vector<std::pair<std::string, Com::Orvane::Core::Utils::AlphasInt>> byLevel;
};

} // namespace

Com::Orvane::Core::Utils::AlphasInt BotPlayer::Price(int level)
{
    auto& player = PlayerInfoModel::Instance();
    if (player.HeroPriceLength() == 0)
    {
        ShopInfoModel::Instance().CachePrice();
    }
    namespace Economy = Com::Orvane::Scripts::Module::Economy;
    const auto* row = ShopInfoModel::Hero(level);
    std::string text =
        row ? Com::Orvane::Core::GameDataManager::GetString(row->hero_name, "") : std::string();
    if (text.empty() || level < 0)
    {
        return Economy::Economy::Price(level);
    }
    auto& prices = engine::World::Current().Get<BotPrices>().byLevel;
    if (prices.size() <= static_cast<size_t>(level))
    {
        prices.resize(static_cast<size_t>(level) + 1);
    }
    auto& [seen, price] = prices[static_cast<size_t>(level)];
    if (seen != text)
    {
        price = Economy::Economy::Price(level);
        seen = std::move(text);
    }
    return price;
}

std::string BotPlayer::Buy(int level)
{
    const auto* row = ShopInfoModel::Hero(level);
    if (!row)
    {
        return "no vehicle of level " + std::to_string(level);
    }
    auto& model = MainPageModel::Instance();
    auto price = Price(level);
    // The free-slot check comes first: a full apron says so whatever the gold.
    if (!BoardModel::Instance().freePark.empty() && PlayerInfoModel::Instance().RoleGoldAmount() < price)
    {
        return "not enough gold for level " + std::to_string(level) + " (" + price.Body() + ")";
    }
    return model.BuyHero(level) ? std::string() : "No parking space";
}

} // namespace lapmerge
