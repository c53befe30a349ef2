/*
 * Builds the page's feature buttons from the rows in MainPageModel's UnlockData. OnCreateList
 * hides the three fixed buttons and calls AddUnlockedButtons, which clones a grid entry for each
 * row of types 1 and 2 and reveals a fixed button for types 3 to 5. ButtonList holds the ids
 * already cloned, so another run adds just the missing entries. Clicks leave through RaiseClick
 * with the row's id, and OnRank finds the rank button by its id.
 */
#include "game/modules/mainpage/MainPageFeatureButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/config/CfgSystemUnlock.h"
#include "game/core/LanguageManager.h"
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/modules/mainpage/MainPageItem.h"
#include "game/modules/mainpage/MainPageLists.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/modules/redpoint/RedPointView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

#include <algorithm>
#include <climits>

namespace Com::Orvane::Scripts::Module::MainPage {

using Player::PlayerInfoModel;

void MainPageFeatureButtons::OnCreateList()
{
    // The code below only shows these buttons and does not hide them, so one whose type has no row
    // must start out of sight.
    SetShown(m_page.m_BigCoin.Get(), false);
    SetShown(m_page.m_ShopButton.Get(), false);
    SetShown(m_page.m_SpeedButton.Get(), false);
    AddUnlockedButtons();
}

void MainPageFeatureButtons::AddUnlockedButtons()
{
    for (const auto& [type, rows] : MainPageModel::Instance().UnlockData())
    {
        if (rows.empty())
        {
            continue;
        }
        switch (type)
        {
        // Types 1 and 2 get a button for each row and differ only in the grid and template used.
        case 1:
            for (const auto* row : rows)
            {
                ActionItem(*row, m_page.m_ActionGrid.Get(), m_page.m_ActionItem.Get());
            }
            break;
        case 2:
            for (const auto* row : rows)
            {
                ActionItem(*row, m_page.m_TaskGrid.Get(), m_page.m_TaskItem.Get());
            }
            break;
        case 3:
        case 4:
        case 5:
            // Each of these types has a single button on the page, so the first row decides.
            // front() is valid because empty groups were skipped above.
            OnUnlockActive(*rows.front());
            break;
        default:
            break;
        }
    }
}

void MainPageFeatureButtons::ActionItem(const CfgSystemUnlock& row, engine::GameObject* grid,
                                        engine::GameObject* templ)
{
    // The id test keeps a second run from cloning a button twice. A missing grid or template
    // returns before the id is recorded, so a later run can still build the button.
    if (!grid || !templ || std::find(ButtonList.begin(), ButtonList.end(), row.id) != ButtonList.end())
    {
        return;
    }
    std::string name = MainPageCommand::NameOf(row.id);
    if (name.empty())
    {
        // A row with id 42 and no route is named "Button42", so the node and its red dot still
        // have a key.
        name = "Button" + std::to_string(row.id);
    }
    // The node's name is also the key of its red dot, so it is named before the dot is made.
    engine::GameObject* node = CloneEntry(templ, grid, name);
    auto* item = node ? node->GetComponent<MainPageItem>() : nullptr;
    if (!item)
    {
        engine::GameObject::Destroy(node);
        return;
    }
    // Recorded only once the clone has proved to hold a MainPageItem; a failed clone is destroyed
    // and its id stays free for another try.
    ButtonList.push_back(row.id);
    item->m_ID = row.id;
    item->m_ItemName = name;
    if (auto* t = item->m_SystemName.Get())
    {
        // A feature's caption by its id, the table's own name when the language tables lack it.
        t->SetText(
            Core::LanguageManager::Instance().Text("system_" + std::to_string(row.id), row.system_name));
    }
    if (auto* i = item->m_Image.Get())
    {
        i->sprite = row.image_path;
    }
    if (auto* dot = RedPoint::RedPointView::Attach(node))
    {
        item->m_RedPoint = engine::Ref<engine::GameObject>(&dot->GetGameObject());
    }
    // The rank may have arrived before this button existed, so the stored one is shown at once.
    // OnRank only reaches buttons that are already in a grid.
    if (row.id == static_cast<int>(ClickEnum::RankButton))
    {
        ShowRank(*item, PlayerInfoModel::Instance().RoleRank());
    }
    if (auto* b = item->button.Get())
    {
        // The id is copied into the handler, so a click does not depend on the row still being
        // there.
        b->SetOnClickFunc([id = row.id] { RaiseClick(id); });
    }
}

void MainPageFeatureButtons::ShowRank(MainPageItem& item, int rank)
{
    // The stored default (the largest int) means no place yet: a badge reading 2147483647 would
    // look like a real place, so the button shows none until one arrives.
    if (rank == INT_MAX)
    {
        item.HideNum();
        return;
    }
    // Rank 0 reads "--" and rank 15 reads "15".
    item.SetNum(rank == 0 ? "--" : std::to_string(rank));
}

void MainPageFeatureButtons::OnRank(int rank)
{
    // Both grids are searched, because the type of the row decides which of them holds the rank
    // button.
    for (engine::GameObject* grid : {m_page.m_ActionGrid.Get(), m_page.m_TaskGrid.Get()})
    {
        // Testing the grid in the loop condition skips a missing one without ending the search of
        // the other.
        for (size_t i = 0; grid && i < grid->ChildCount(); ++i)
        {
            auto* item = grid->Child(i)->GetComponent<MainPageItem>();
            if (item && item->m_ID == static_cast<int>(ClickEnum::RankButton))
            {
                ShowRank(*item, rank);
            }
        }
    }
}

void MainPageFeatureButtons::OnUnlockActive(const CfgSystemUnlock& row)
{
    // ButtonList does not cover these buttons, so each run of AddUnlockedButtons comes through
    // here again. Whatever is done below has to bear repeating on a button that is already shown.
    auto raise = [id = row.id] { RaiseClick(id); };
    switch (row.type)
    {
    case 3:
        if (auto* b = m_page.m_BigCoin.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    case 5:
        if (auto* b = m_page.m_ShopButton.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    case 4:
        // The speed button opens the speed-up screen, where diamonds or a video add boost time.
        if (auto* b = m_page.m_SpeedButton.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    default:
        break;
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
