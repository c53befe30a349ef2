/*
 * Works out the garage's figures from the best unlocked level, the kart table and one saved
 * number, and turns them into the button's red dot. The figures are not cached but read from their
 * sources at each call. ShowRedPoint runs at install, on an unlock and after MarkSeen, so the dot
 * follows both sides of the comparison.
 */
#include "game/modules/garage/GarageModel.h"

#include "engine/core/World.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Garage {

using Core::GameDataManager;

GarageModel& GarageModel::Instance()
{
    return engine::World::Current().Get<GarageModel>();
}

void GarageModel::Install()
{
    auto& model = Instance();
    Player::PlayerInfoDefinition::Instance().c_RoleUnlockHero +=
        engine::Listen(&model, &GarageModel::OnUnlockHero);
    model.ShowRedPoint();
}

int GarageModel::Best() const
{
    // std::clamp needs an upper bound no lower than 1, hence the max for an empty table. With 30
    // karts a stored 0 gives 1 and a stored 35 gives 30.
    return std::clamp(Player::PlayerInfoModel::Instance().RoleUnlockHero(), 1, std::max(Total(), 1));
}

int GarageModel::Total() const
{
    return static_cast<int>(::DBConfigManager::Instance().cfgHeroAttributemainMgr().list.size());
}

int GarageModel::Seen() const
{
    return GameDataManager::GetInt(SeenKey, 0);
}

int GarageModel::NewKarts() const
{
    // A best of 7 with 4 seen gives 3; a seen level above the best gives 0.
    return std::max(0, Best() - Seen());
}

void GarageModel::MarkSeen()
{
    // Saved first, because ShowRedPoint reads it back through Seen.
    GameDataManager::SetInt(SeenKey, Best());
    ShowRedPoint();
}

void GarageModel::OnUnlockHero(int /*level*/)
{
    ShowRedPoint();
}

void GarageModel::ShowRedPoint()
{
    // The first kart comes with the game: only karts found by merging count as news.
    bool news = NewKarts() > 0 && Best() > 1;
    RedPoint::RedPointDefinition::Instance().SetRedPointActive(RedPointName, news, "New!");
}

nlohmann::json GarageModel::State()
{
    const auto& model = Instance();
    return {
        {"best", model.Best()}, {"total", model.Total()}, {"seen", model.Seen()}, {"new", model.NewKarts()}};
}

Player::SavedValueDomain GarageModel::SeenDomain()
{
    // The range is a function, so the table's size is read when the range is asked for.
    return {"GarageSeenLevel", SeenKey, Player::SavedValueDomain::Int, [] {
                return Player::ValueRange{
                    0, double(::DBConfigManager::Instance().cfgHeroAttributemainMgr().list.size())};
            }};
}

} // namespace Com::Orvane::Scripts::Module::Garage
