#pragma once
// The widgets of one leaderboard entry, shared by the grid's rows and the player's pinned entry.
#include "engine/core/Object.h"
#include "game/modules/rank/RankInfo.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class CloneMap;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::Rank {

struct RankEntry
{
    engine::Ref<Core::OVText> rankNumText;
    engine::Ref<engine::ui::Image> userImage;
    engine::Ref<engine::ui::Image> rankImage;
    engine::Ref<Core::OVText> userNameText;
    engine::Ref<Core::OVText> goldNumText;
    // The place's size as the template gives it; a place too long for its column is shown smaller.
    int placeFontSize = 0;
    static constexpr int kSmallestPlaceFont = 18;

    // Reads the field paths, relative to `self`.
    void Bind(engine::GameObject& self, const nlohmann::json& fields);
    void CopyTo(RankEntry& copy, const engine::ui::CloneMap& map) const;
    // Fills place, medal and income; name and avatar are the caller's.
    void Show(const RankInfo& info, const std::string& name, const std::string& image);

    // The medal of places 1 to 3; empty for the others.
    static std::string MedalOf(int place);
    // The income as shown: the unit formatting of the whole decimal number.
    static std::string IncomeText(const std::string& income);
};

} // namespace Com::Orvane::Scripts::Module::Rank
