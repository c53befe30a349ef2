// The garage, the template of a module that is one folder and one row of the module table: its
// button from the unlock table, its red dot for karts found since it was last opened, its window,
// its saved level's domain and its `state` field all come from that row.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryStore.h"
#include "game/modules/garage/GarageModel.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SavedValueCheck.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using Com::Orvane::Scripts::Module::Garage::GarageModel;
using consoletest::Play;

nlohmann::json Find(const nlohmann::json& list, const std::string& name)
{
    for (const auto& e : list)
    {
        if (e["name"] == name)
        {
            return e;
        }
    }
    return nullptr;
}

TEST(Garage, ItsButtonOpensTheBestKartAndClearsTheRedDotOfKartsFound)
{
    lapmerge::GameRun run(consoletest::FixedStart(3));
    auto before = Play(run, "set RoleUnlockHero 12\nadvance 3\nclick view:UnlockHeroView/closeButton\n"
                            "advance 0.5\nstate")[4];
    EXPECT_TRUE(Find(before["mainPage"]["buttons"], "GarageButton").is_null()) << "its unlock level is 13";

    // The new kart's celebration and its sponsor break go first.
    auto a = Play(run, "set RoleUnlockHero 13\nadvance 3\nclick view:UnlockHeroView/closeButton\nadvance 4\n"
                       "state\nclick main:GarageButton\nadvance 0.5\ninspect view:GarageView\nstate\n"
                       "click view:GarageView/m_CloseButton\nadvance 0.5\nstate");
    const auto& found = a[4];
    EXPECT_FALSE(Find(found["mainPage"]["buttons"], "GarageButton").is_null());
    EXPECT_EQ(found["garage"], (nlohmann::json{{"best", 13}, {"total", 50}, {"seen", 0}, {"new", 13}}));
    EXPECT_EQ(Find(found["redPoints"], "GarageButton")["active"], true);

    ASSERT_EQ(a[5]["ok"], true) << a[5].dump();
    ASSERT_EQ(a[7]["ok"], true) << a[7].dump();
    const auto& view = a[7]["fields"];
    EXPECT_EQ(view["m_Found"]["text"], "13 of 50 karts found");
    EXPECT_EQ(view["m_Next"]["text"], "Next to find: Lv.14");
    EXPECT_EQ(view["m_BestName"]["text"].get<std::string>().rfind("Lv.13 ", 0), 0u) << view.dump();
    EXPECT_EQ(a[8]["garage"]["new"], 0);
    EXPECT_EQ(Find(a[8]["redPoints"], "GarageButton")["active"], false);

    // A kart found later lights the dot again.
    auto later = Play(run, "set RoleUnlockHero 14\nadvance 0.5\nstate")[2];
    EXPECT_EQ(later["garage"]["new"], 1);
    EXPECT_EQ(Find(later["redPoints"], "GarageButton")["active"], true);
}

TEST(Garage, ASavedLevelBeyondTheKartTableIsBroughtBack)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.SetStore(std::make_unique<engine::MemoryStore>());
    using Com::Orvane::Core::GameDataManager;
    GameDataManager::SetInt(GarageModel::SeenKey, 9999);
    EXPECT_EQ(Com::Orvane::Scripts::Module::Player::SavedValueCheck::Run(), 1);
    EXPECT_EQ(GameDataManager::GetInt(GarageModel::SeenKey), 50);
}

} // namespace
