#include "game/modules/rank/RankEntry.h"
#include "game/modules/rank/RankModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/AmountText.h"
#include "game/ui/TextFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiClone.h"
#include "game/numbers/MeasureUtils.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Rank {

// Each field holds a child path. An absent key or empty path, an unknown child, or a child without
// the wanted component leaves a null reference, which Show tolerates.
void RankEntry::Bind(engine::GameObject& self, const nlohmann::json& fields)
{
    auto child = [&](const char* key) -> engine::GameObject* {
        std::string path = fields.value(key, std::string());
        return path.empty() ? nullptr : self.FindChild(path);
    };
    auto text = [&](const char* key) -> Core::OVText* {
        auto* n = child(key);
        return n ? n->GetComponent<Core::OVText>() : nullptr;
    };
    auto image = [&](const char* key) -> engine::ui::Image* {
        auto* n = child(key);
        return n ? n->GetComponent<engine::ui::Image>() : nullptr;
    };
    rankNumText = text("rankNumText");
    userImage = image("userImage");
    rankImage = image("rankImage");
    userNameText = text("userNameText");
    goldNumText = text("goldNumText");
}

void RankEntry::CopyTo(RankEntry& copy, const engine::ui::CloneMap& map) const
{
    copy.rankNumText = map.MapComponent(rankNumText.Get());
    copy.placeFontSize = placeFontSize;
    copy.userImage = map.MapComponent(userImage.Get());
    copy.rankImage = map.MapComponent(rankImage.Get());
    copy.userNameText = map.MapComponent(userNameText.Get());
    copy.goldNumText = map.MapComponent(goldNumText.Get());
}

// Place 2 gives "Images/Rank_main/Rank_Main_Rank2"; place 4, or the unset place 0, gives an empty
// string.
std::string RankEntry::MedalOf(int place)
{
    return place >= 1 && place <= 3 ? "Images/Rank_main/Rank_Main_Rank" + std::to_string(place)
                                    : std::string();
}

std::string RankEntry::IncomeText(const std::string& income)
{
    // The whole number, not a 64-bit reading of it: incomes past that range keep their size. Shown
    // with the thousands separator, as every amount of the game.
    return Core::Utils::MeasureUtils::ShowAmount(income);
}

void RankEntry::Show(const RankInfo& info, const std::string& name, const std::string& image)
{
    if (auto* medal = rankImage.Get())
    {
        std::string sprite = MedalOf(info.rank);
        if (!sprite.empty())
        {
            medal->sprite = sprite;
        }
        medal->color.a = sprite.empty() ? 0.0f : 1.0f;
    }
    if (auto* t = rankNumText.Get())
    {
        // A long place or "Not ranked yet" stays on one line in the place column. The size is read
        // at the first showing: the text's own fields are not read yet when the entry is bound.
        if (placeFontSize == 0)
        {
            placeFontSize = t->fontSize;
        }
        Core::TextFit::Shrink(*t, RankModel::PlaceText(info.rank), placeFontSize, kSmallestPlaceFont);
    }
    // Shown as IncomeText shows it, and drawn again when the notation changes.
    Core::AmountText::Show(goldNumText.Get(), Core::Utils::AlphasInt(info.income_total).Body());
    if (auto* t = userNameText.Get())
    {
        t->SetText(Core::TextFit::Cut(*t, name));
    }
    if (auto* i = userImage.Get())
    {
        // No image shows nothing rather than a blank plate.
        i->sprite = image;
        i->color.a = image.empty() ? 0.0f : 1.0f;
    }
}

} // namespace Com::Orvane::Scripts::Module::Rank
