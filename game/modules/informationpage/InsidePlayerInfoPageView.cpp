/*
 * Fills the profile's player page and keeps it current while it is loaded. Deserialize resolves
 * the widgets and sets the button handlers; Load then pushes the model's present values through
 * the same On... methods that later serve as listeners, so the first display and each update share
 * one path. The runway and discount levels both end in ShowEquip, which reads its rows from
 * equipData, so Load has to set that table before calling them. Unload takes off the six listeners
 * that Load added.
 */
#include "game/modules/informationpage/InsidePlayerInfoPageView.h"
#include "game/core/LanguageManager.h"
#include "game/ui/AmountText.h"
#include "game/ui/TextFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/config/CfgEquipmentInfomainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/rules/UnitRules.h"
#include "game/modules/informationpage/EditNameDefinition.h"
#include "game/modules/informationpage/ProfileLinks.h"
#include "game/modules/informationpage/StatisticsView.h"
#include "game/modules/rank/RankModel.h"
#include "game/modules/rank/RankView.h"
#include "game/numbers/MeasureUtils.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::InformationPage {

using Core::Utils::MeasureUtils;
using Player::PlayerInfoModel;

namespace {
// Both equipment kinds have this many levels, each in its own block of ten table rows; ShowEquip
// clamps to it.
constexpr int kTopEquipLevel = 10;
constexpr const char* kNoEquipImage = "Images/Mall_main/Mall_03";
} // namespace

void InsidePlayerInfoPageView::Deserialize(const nlohmann::json& fields,
                                           const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    // An absent key and an empty path both give null here, and the helpers below pass that on, so
    // a template may leave a widget out. The later code checks each Ref before using it.
    auto child = [&](const char* key) -> engine::GameObject* {
        std::string path = fields.value(key, std::string());
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    auto text = [&](const char* key) -> Core::OVText* {
        auto* n = child(key);
        return n ? n->GetComponent<Core::OVText>() : nullptr;
    };
    auto image = [&](const char* key) -> engine::ui::Image* {
        auto* n = child(key);
        return n ? n->GetComponent<engine::ui::Image>() : nullptr;
    };
    auto button = [&](const char* key) -> Core::OVButton* {
        auto* n = child(key);
        return n ? n->GetComponent<Core::OVButton>() : nullptr;
    };
    playerImage = image("playerImage");
    playerLevelText = text("playerLevelText");
    playerNameText = text("playerNameText");
    rankingText = text("rankingText");
    incomePerSec = text("incomePerSec");
    incomeTotal = text("incomeTotal");
    editNameButton = button("editNameButton");
    statsButton = button("statsButton");
    // The key is spelled differently from the field; the template has to use exactly this spelling
    // for the button to be found.
    achievementButton = button("achivementButton");
    equipItem_1 = button("equipItem_1");
    equipItem_2 = button("equipItem_2");
    equipItemImage_1 = image("equipItemImage_1");
    equipItemImage_2 = image("equipItemImage_2");
    equipText_1 = text("equipText_1");
    equipText_2 = text("equipText_2");
    equipLevelText_1 = text("equipLevelText_1");
    equipLevelText_2 = text("equipLevelText_2");

    if (auto* b = editNameButton.Get())
    {
        b->SetOnClickFunc([] { EditNameDefinition::OpenEditNameWindow(); });
    }
    if (auto* b = statsButton.Get())
    {
        b->SetOnClickFunc([] { StatisticsView::Open(); });
    }
    if (auto* b = achievementButton.Get())
    {
        b->SetOnClickFunc([] { ProfileLinks::OpenMenu(Rank::RankView::FullName); });
    }
    // The shop turned to its equipment page.
    for (auto* b : {equipItem_1.Get(), equipItem_2.Get()})
    {
        if (b)
        {
            b->SetOnClickFunc([] { ProfileLinks::OpenShopEquipment(); });
        }
    }
}

// The arithmetic is done in double: 0.05f is slightly more than 0.05, so times 100 it gives about
// 5.00000007; times 10000 and rounded that is 50000, and divided again exactly 5. In the same way
// 0.125 gives "12.5".
std::string InsidePlayerInfoPageView::Percent(float share)
{
    // Table shares are short decimals; rounding to 1/10000 of a percent hides the float's tail.
    double pct = std::round(static_cast<double>(share) * 100.0 * 10000.0) / 10000.0;
    char buf[32];
    // %g drops trailing zeros and the bare decimal point, and keeps at most six significant
    // digits, so 32 characters are ample.
    std::snprintf(buf, sizeof buf, "%g", pct);
    return buf;
}

void InsidePlayerInfoPageView::Load()
{
    auto& player = PlayerInfoModel::Instance();
    // Taken before OnRunway and OnDiscount run below, as ShowEquip would find no row in an empty
    // list and leave the equipment undrawn.
    equipData = ::DBConfigManager::Instance().cfgEquipmentInfomainMgr().list;
    if (auto* img = playerImage.Get())
    {
        // The sprite arrives through a callback, so the callback holds a Ref and asks it again
        // when it runs, instead of relying on a raw pointer taken now.
        engine::Ref<engine::ui::Image> ref(img);
        player.GetPlayerImage([ref](const std::string& sprite) {
            if (auto* i = ref.Get())
            {
                i->sprite = sprite;
            }
        });
    }
    if (auto* t = playerLevelText.Get())
    {
        // No listener below covers the level, so a level gained while the page is open shows at
        // the next Load.
        t->SetText(std::to_string(player.RoleLevel()));
    }
    OnName(player.RoleName());
    OnRank(player.RoleRank());
    OnRunway(player.RoleRunwayLevel());
    OnDiscount(player.RoleDiscountLevel());
    OnProfit(player.HeroProfit());
    OnHistoryGold(player.RoleHistoryGoldAmount());

    // Each listener added here needs its counterpart in Unload; one left behind would be called on
    // a hidden page and be added again by the next Load.
    auto& events = Player::PlayerInfoEvent::Instance();
    events.OnRoleNameInput(engine::Listen(this, &InsidePlayerInfoPageView::OnName));
    events.OnRoleRankInput(engine::Listen(this, &InsidePlayerInfoPageView::OnRank));
    events.OnRoleRunwayLevelInput(engine::Listen(this, &InsidePlayerInfoPageView::OnRunway));
    events.OnRoleDiscountLevelInput(engine::Listen(this, &InsidePlayerInfoPageView::OnDiscount));
    events.OnRoleHistoryGoldInput(engine::Listen(this, &InsidePlayerInfoPageView::OnHistoryGold));
    events.OnHeroProfitInput(engine::Listen(this, &InsidePlayerInfoPageView::OnProfit));
}

void InsidePlayerInfoPageView::Unload()
{
    auto& d = Player::PlayerInfoDefinition::Instance();
    d.c_RoleName -= engine::Listen(this, &InsidePlayerInfoPageView::OnName);
    d.c_RoleRank -= engine::Listen(this, &InsidePlayerInfoPageView::OnRank);
    d.c_RoleRunwayLevel -= engine::Listen(this, &InsidePlayerInfoPageView::OnRunway);
    d.c_RoleDiscountLevel -= engine::Listen(this, &InsidePlayerInfoPageView::OnDiscount);
    d.c_RoleHistoryGold -= engine::Listen(this, &InsidePlayerInfoPageView::OnHistoryGold);
    d.c_heroProfit -= engine::Listen(this, &InsidePlayerInfoPageView::OnProfit);
}

// This also runs when closing the popup has already unloaded the page, so taking off an absent
// listener must stay harmless.
void InsidePlayerInfoPageView::OnDestroy()
{
    Unload();
}

void InsidePlayerInfoPageView::OnName(const std::string& name)
{
    if (auto* t = playerNameText.Get())
    {
        t->SetText(Core::TextFit::Cut(*t, name));
    }
}

void InsidePlayerInfoPageView::OnRank(int /*rank*/)
{
    // Reread: the place may be replaced by a new day's draw after the callback was sent.
    if (auto* t = rankingText.Get())
    {
        // Zero means the size has not been taken yet. It is read once, before the first Shrink;
        // read later, it could be a reduced size, and a short place after a long one would stay
        // small.
        if (m_rankingFontSize == 0)
        {
            m_rankingFontSize = t->fontSize;
        }
        Core::TextFit::Shrink(*t, Rank::RankModel::PlaceText(PlayerInfoModel::Instance().RoleRank()),
                              m_rankingFontSize, 18);
    }
}

// Draws one piece of equipment. The two kinds share one table, and rowOffset turns a level into
// its row: level 3 is row 2 for the runway (offset -1) and row 12 for the discount (offset 9).
// icon, label and levelLabel may each be null.
void InsidePlayerInfoPageView::ShowEquip(int level, int rowOffset, int type, const char* image,
                                         int imageOffset, const char* text, engine::ui::Image* icon,
                                         Core::OVText* label, Core::OVText* levelLabel)
{
    // A level outside the table is pulled to the nearest end: 12 is drawn as 10, and -2 as 0, the
    // state without equipment.
    level = std::clamp(level, 0, kTopEquipLevel);
    if (level == 0)
    {
        if (icon)
        {
            icon->sprite = kNoEquipImage;
        }
        // The texts are blanked as well, or those of an earlier level would stand beside the empty
        // picture.
        for (auto* t : {label, levelLabel})
        {
            if (t)
            {
                t->SetText("");
            }
        }
        return;
    }
    // With level at least 1 and an offset of at least -1 the sum cannot be negative, so the cast
    // does not wrap.
    size_t row = static_cast<size_t>(level + rowOffset);
    // A short table, an empty row or a row of the other kind leaves the display as it was. The
    // type check catches a table whose blocks are not where the offsets expect them.
    if (row >= equipData.size() || !equipData[row] || equipData[row]->equip_type != type)
    {
        return;
    }
    const auto& e = *equipData[row];
    if (icon)
    {
        // The picture number counts within the kind: with an imageOffset of 10, a row whose id is
        // 13 gives the image path ending in "Equip_run_03".
        icon->sprite = image + std::to_string(e.id - imageOffset);
    }
    if (label)
    {
        // Percent returns the bare number, so the percent sign has to come from the text: a value
        // of 0.05 fills "{}%" to "5%".
        label->SetText(Core::LanguageManager::Instance().Fill(text, "{}%", {Percent(e.equip_value)}));
    }
    if (levelLabel)
    {
        levelLabel->SetText(Core::LanguageManager::Instance().Text("level_prefix", "Lv.") +
                            std::to_string(level));
    }
}

void InsidePlayerInfoPageView::OnRunway(int level)
{
    // Rows 0 to 9 are the runway's levels 1 to 10.
    ShowEquip(level, -1, 1, "Images/Equipment_main/Equip_Card_0", 0, "equip_runway_effect",
              equipItemImage_1.Get(), equipText_1.Get(), equipLevelText_1.Get());
}

void InsidePlayerInfoPageView::OnDiscount(int level)
{
    // Rows 10 to 19 are the discount's levels 1 to 10.
    ShowEquip(level, 9, 2, "Images/Equipment_main/Equip_run_0", 10, "equip_discount_effect",
              equipItemImage_2.Get(), equipText_2.Get(), equipLevelText_2.Get());
}

void InsidePlayerInfoPageView::OnHistoryGold(const Core::Utils::AlphasInt& gold)
{
    Core::AmountText::Show(incomeTotal.Get(), gold.Body());
}

void InsidePlayerInfoPageView::OnProfit(double profit)
{
    if (auto* t = incomePerSec.Get())
    {
        // Rounded to whole coins as the top bar's income is, so both read the same; a broken income
        // reads as none.
        Core::AmountText::Show(t, Economy::RoundedCoins(profit).Body());
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
