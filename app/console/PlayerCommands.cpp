// Console access to the player's progress: get NAME, set NAME VALUE, get heroinfo N, and the
// "player" and "prices" fields of state.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/economy/Economy.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

namespace lapmerge {
namespace {

using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::Shop::ShopInfoModel;

// Returns an empty string on success and otherwise the complaint for the player. Each refusal
// comes before the first write to out, so a refused command adds nothing to it.
std::string Get(GameRun&, const std::vector<std::string>& args, nlohmann::json& out)
{
    auto& model = PlayerInfoModel::Instance();
    if (args.size() == 2 && args[0] == "heroinfo")
    {
        char* end = nullptr;
        long n = std::strtol(args[1].c_str(), &end, 10);
        // strtol leaves end at the first character it could not use, so "12x" stops at 'x' and is
        // refused. Empty text needs its own test, because end then points at the terminator just
        // as after a whole number. A number too large for long is clamped to its limit and fails
        // the range test, which also keeps the cast to int below lossless.
        if (args[1].empty() || *end != '\0' || n < 0 || n > 1000000)
        {
            return "usage: get heroinfo N (a slot id)";
        }
        out["name"] = "heroinfo";
        out["index"] = n;
        out["value"] = model.GetRoleHeroinfo(static_cast<int>(n));
        return {};
    }
    if (args.size() != 1)
    {
        return "usage: get NAME | get heroinfo N";
    }
    std::string value;
    if (!model.GetByName(args[0], value))
    {
        return "no property '" + args[0] + "'";
    }
    out["name"] = args[0];
    // The model hands its value over as JSON text. Parsing it keeps the type, so 5 is answered as
    // a number and not as the string "5".
    out["value"] = nlohmann::json::parse(value);
    return {};
}

std::string Set(GameRun&, const std::vector<std::string>& args, nlohmann::json& out)
{
    if (args.size() != 2)
    {
        return "usage: set NAME VALUE";
    }
    auto& model = PlayerInfoModel::Instance();
    std::string error;
    if (!model.SetByName(args[0], args[1], error))
    {
        return error;
    }
    std::string value;
    // Read back from the model, so the answer shows the value it now holds and not the text that
    // was typed.
    model.GetByName(args[0], value);
    out["name"] = args[0];
    out["value"] = nlohmann::json::parse(value);
    return {};
}

void PlayerState(GameRun&, nlohmann::json& state)
{
    auto& model = PlayerInfoModel::Instance();
    nlohmann::json player = nlohmann::json::object();
    for (const auto& name : PlayerInfoModel::PropertyNames())
    {
        std::string value;
        // A listed name the model cannot read is left out of the object; the others still show.
        if (model.GetByName(name, value))
        {
            player[name] = nlohmann::json::parse(value);
        }
    }
    state["player"] = player;
}

void PriceState(GameRun&, nlohmann::json& state)
{
    nlohmann::json prices = nlohmann::json::object();
    for (const auto& row : DBConfigManager::Instance().cfgHeroAttributemainMgr().list)
    {
        // Keyed by the row's id, written as text because JSON keys are strings, though the price
        // itself is looked up by hero_name. Body() has to be valid JSON, or parse throws.
        prices[std::to_string(row->id)] = nlohmann::json::parse(
            Com::Orvane::Scripts::Module::Economy::Economy::Price(row->hero_name).Body());
    }
    state["prices"] = prices;
}

} // namespace

void RegisterPlayerCommands()
{
    Console::Register("get", Get);
    Console::Register("set", Set);
    Console::AddStateField("player", PlayerState);
    Console::AddStateField("prices", PriceState);
}

} // namespace lapmerge
