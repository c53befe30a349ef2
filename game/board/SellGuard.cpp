/*
 * Decides whether a vehicle dropped on SELL goes at once or needs a second drop, by ranking its
 * level against those parked on the apron and remembering the last request in the current world's
 * State.
 */
#include "game/board/SellGuard.h"

#include "engine/core/World.h"
#include "game/board/BoardModel.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/LanguageManager.h"

#include <set>
#include <string>

bool SellGuard::Confirmed(uint32_t slot, int level)
{
    std::set<int, std::greater<>> levels;
    for (const auto& [id, item] : BoardModel::Instance().parkDic)
    {
        if (CarParkController* car = item ? item->Vehicle() : nullptr; car && car->heroData)
        {
            levels.insert(car->heroData->id);
        }
    }
    auto second = levels.begin();
    // Equal levels count once: 9, 9, 7 and 5 give a threshold of 7, so only the 5 sells unasked. A
    // single distinct level is its own threshold.
    if (second != levels.end() && std::next(second) != levels.end())
    {
        ++second;
    }
    // Below the two highest levels a sale is everyday play.
    if (levels.empty() || level < *second)
    {
        return true;
    }
    auto& world = engine::World::Current();
    auto& state = world.Get<State>();
    double now = world.GetTime().time;
    if (state.slot == slot && state.level == level && state.askedAt >= 0 &&
        now - state.askedAt <= ConfirmSeconds)
    {
        state = {};
        return true;
    }
    // A different slot or level, or a late drop, replaces the request and restarts the time.
    state = {slot, level, now};
    BoardModel::Instance().ShowAlert(Com::Orvane::Core::LanguageManager::Instance().Fill(
        "alert_sell_confirm", "Drop the Lv.{} on SELL again to sell it", {std::to_string(level)}));
    return false;
}
