// The main page's buttons as a player meets them: what unlocking brings, and what a click opens.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "game/config/CfgSystemUnlock.h"
#include "game/config/CfgSystemUnlockMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Com::Orvane::Scripts::Module::MainPage::ClickEnum;
using Com::Orvane::Scripts::Module::MainPage::MainPageCommand;
using consoletest::Play;

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(5);
}

std::vector<std::string> Buttons(const nlohmann::json& state)
{
    std::vector<std::string> names;
    for (const auto& b : state["mainPage"]["buttons"])
    {
        names.push_back(b["name"]);
    }
    return names;
}

TEST(MainPageButtons, ALevelJumpAddsTheButtonsOfEveryLevelReached)
{
    lapmerge::GameRun stepwise(Options());
    std::string steps = "advance 2\n";
    for (int level = 2; level <= 9; ++level)
    {
        steps += "set RoleUnlockHero " + std::to_string(level) + "\n";
    }
    auto expected = Buttons(Play(stepwise, steps + "state\n").back());
    ASSERT_EQ(expected.size(), 7u) << "levels 2 to 9 unlock seven buttons";

    lapmerge::GameRun jump(Options());
    auto a = Play(
        jump, "advance 2\nset RoleUnlockHero 2\nset RoleUnlockHero 9\nstate\nrestart\nadvance 2\nstate\n");
    EXPECT_EQ(Buttons(a[3]), expected) << "at once, not after a relaunch";
    EXPECT_EQ(Buttons(a.back()), expected);
}

// Every button the page shows opens its screen, or says that the screen is still to come. The
// single buttons are clicked; the columns' buttons go by their table row, as the big coin does.
TEST(MainPageButtons, EveryVisibleButtonOpensSomething)
{
    lapmerge::GameRun run(Options());
    auto state = Play(run, "advance 2\n" PAST_THE_GUIDE "set RoleUnlockHero 12\nstate\n").back();
    auto shown = Buttons(state);
    ASSERT_NE(std::find(shown.begin(), shown.end(), "bigcoin"), shown.end());
    for (const char* name : {"bigcoin", "ShopButton", "role", "diamond", "currency"})
    {
        auto a = Play(run, std::string("click main:") + name + "\nadvance 0.1\nstate\nback\n");
        ASSERT_TRUE(a[0]["ok"]) << name << ": " << a[0].dump();
        const auto& after = a[2];
        bool opened = after["openViewNum"].get<int>() > 0;
        bool told = !after["alerts"].empty();
        EXPECT_TRUE(opened || told) << name << " did nothing";
    }

    // The routes come from the table rows: each row that makes a button has a screen.
    engine::World::Scope scope(run.World());
    for (const auto& row : ::DBConfigManager::Instance().cfgSystemUnlockMgr().list)
    {
        if (row->type != 0 && row->type != 4)
        {
            EXPECT_NE(MainPageCommand::ScreenOf(static_cast<ClickEnum>(row->id)), "")
                << row->system_name << " (row " << row->id << ")";
        }
    }
    EXPECT_EQ(MainPageCommand::ScreenOf(ClickEnum::BigCoinButton),
              "Com.Orvane.Scripts.Module.TimeProp.TimePropView");
    EXPECT_EQ(MainPageCommand::ScreenOf(ClickEnum::CurrencyButton),
              "Com.Orvane.Scripts.Module.Currency.CurrencyView");
}

} // namespace
