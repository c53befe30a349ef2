// The state's "stats": the statistics page's figures as the save keeps them.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoModel.h"

namespace lapmerge {

// Registers a single state field; the function given runs when the state is asked for, so the
// figures are those of that moment.
void RegisterStatsCommands()
{
    Console::AddStateField("stats", [](GameRun&, nlohmann::json& s) {
        using Com::Orvane::Scripts::Module::Player::PlayStatsModel;
        auto& stats = PlayStatsModel::Instance();
        // Most figures come from PlayStatsModel, but coinsEarned is read from PlayerInfoModel, so
        // a change to that total has to be made there. sliceSeconds is a constant of the class and
        // not a figure that grows with play.
        s["stats"] = {
            {"playSeconds", stats.PlaySeconds()},
            {"coinsEarned",
             Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance().RoleHistoryGold()},
            {"vehiclesBought", stats.VehiclesBought()},
            {"merges", stats.Merges()},
            {"laps", stats.Laps()},
            {"bestIncomePerSecond", stats.BestIncomePerSecond().Body()},
            {"sliceSeconds", PlayStatsModel::SliceSeconds},
            {"incomeHistory", stats.IncomeHistory()},
        };
    });
}

} // namespace lapmerge
