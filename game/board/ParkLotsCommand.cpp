/*
 * Lays out the apron from the park table and extends it when the player level rises. Execute makes
 * sure the root exists, builds the slots of the current level, then listens for level changes.
 * Both the first build and RoleLevelHandler read positions through SlotPositions and create slots
 * through CreateSlot, which registers each one in BoardModel::parkDic. That map is how a later
 * level change finds the slots already standing.
 */
#include "game/board/ParkLotsCommand.h"
#include "game/core/DataUtils.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardModel.h"
#include "game/board/ParkItem.h"
#include "game/config/CfgParkMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/OVDebug.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"

#include <cstdlib>

using Com::Orvane::Core::Utils::StringUtils;

using Com::Orvane::Core::OVDebug;
using Com::Orvane::Scripts::Module::Player::PlayerInfoEvent;
using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;

namespace {
constexpr const char* kEntrySeparator = "\xE4\xB8\xA8"; // 丨

} // namespace

engine::GameObject* ParkLotsCommand::Root()
{
    return engine::GameObject::Find("PartLot");
}

void ParkLotsCommand::Execute(Com::Orvane::Core::IMessage& /*message*/)
{
    if (!Root())
    {
        auto* root = engine::GameObject::Create("PartLot");
        root->GetTransform().SetLocalPosition({-27.0f, 0.0f, -40.0f});
        root->SetLayer(9);
        root->SetDontDestroyOnLoad();
    }
    OnParkLotsPoint();
    PlayerInfoEvent::Instance().OnRoleLevelInput(engine::Listen(this, &ParkLotsCommand::RoleLevelHandler));
    // The level listener calls this object after Execute has returned, so the command has to
    // outlive the call.
    KeepAlive();
}

bool ParkLotsCommand::SlotPositions(int level, std::vector<glm::vec3>& out)
{
    auto& parks = DBConfigManager::Instance().cfgParkMgr();
    int rows = static_cast<int>(parks.ItemTable().size());
    // Levels past the table use its last row: with 10 rows, level 14 reads row 10. This relies on
    // rows being numbered from 1 without gaps.
    if (level > rows)
    {
        level = rows;
    }
    const auto* row = parks.GetConfig(level);
    if (!row)
    {
        OVDebug::Error("[ERROR] CfgPark has no row for level " + std::to_string(level));
        return false;
    }
    // Cleared only once a row is found, so a failed lookup leaves the caller's list untouched.
    out.clear();
    for (const auto& entry : StringUtils::Split(row->type, kEntrySeparator))
    {
        auto xyz = StringUtils::Split(entry, ",");
        glm::vec3 p(0.0f);
        // Missing coordinates stay 0 and extra ones are ignored: "4,0" becomes (4, 0, 0).
        for (size_t i = 0; i < 3 && i < xyz.size(); ++i)
        {
            p[static_cast<int>(i)] = std::strtof(xyz[i].c_str(), nullptr);
        }
        out.push_back(p);
    }
    return true;
}

ParkItem* ParkLotsCommand::CreateSlot(uint32_t id, const glm::vec3& position)
{
    auto* go = engine::World::Current().GetResources().Instantiate(SlotTemplate, Root());
    if (!go)
    {
        return nullptr;
    }
    auto* slot = go->GetComponent<ParkItem>();
    if (!slot)
    {
        slot = go->AddComponent<ParkItem>();
    }
    // Init must precede SetState, which enters the slot's id in the free list; the other way round
    // it would enter the default 0.
    slot->Init(id);
    go->GetTransform().SetLocalPosition(position);
    go->GetTransform().SetLocalScale(glm::vec3(1.3f));
    slot->SetState(0);
    BoardModel::Instance().parkDic[id] = slot;
    return slot;
}

void ParkLotsCommand::OnParkLotsPoint()
{
    std::vector<glm::vec3> positions;
    if (!SlotPositions(PlayerInfoModel::Instance().RoleLevel(), positions))
    {
        return;
    }
    for (size_t i = 0; i < positions.size(); ++i)
    {
        CreateSlot(static_cast<uint32_t>(i + 1), positions[i]);
    }
}

void ParkLotsCommand::RoleLevelHandler(int level)
{
    std::vector<glm::vec3> positions;
    if (!SlotPositions(level, positions))
    {
        return;
    }
    auto& parks = BoardModel::Instance().parkDic;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        auto id = static_cast<uint32_t>(i + 1);
        auto it = parks.find(id);
        // A standing slot is only moved, so it keeps its id, state and vehicle. Going from 4
        // positions to 5 moves slots 1 to 4 and creates slot 5, with one sound.
        if (it != parks.end() && it->second)
        {
            it->second->GetTransform().SetLocalPosition(positions[i]);
            it->second->GetTransform().SetLocalScale(glm::vec3(1.3f));
            continue;
        }
        if (CreateSlot(id, positions[i]))
        {
            Com::Orvane::Core::AudioManager::Instance().Play("AddPark");
        }
    }
}
