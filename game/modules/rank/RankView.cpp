/*
 * Fills the leaderboard popup on each refresh. OnRefresh takes the player's entry and the rivals
 * from RankModel, keeps them in m_mine and m_rivals, and hands the rivals to the grid and the
 * player's entry to the pinned view. Widgets missing from the template are skipped.
 */
#include "game/modules/rank/RankView.h"

#include "engine/resources/TemplateFields.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/rank/MyRankView.h"
#include "game/modules/rank/RankModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/ViewEvent.h"

#include <memory>

namespace Com::Orvane::Scripts::Module::Rank {

void RankView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    scrollView = engine::FieldComponent<Core::OVGridLayout>(context, fields, "scrollView");
    m_Loading = context.FindField(fields, "m_Loading");
    myRankView = engine::FieldComponent<MyRankView>(context, fields, "myRankView");
}

void RankView::OnInit()
{
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(
                Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<RankView>()));
        });
    }
}

void RankView::OnRefresh(Core::IViewData* /*data*/)
{
    auto& model = RankModel::Instance();
    if (auto* loading = m_Loading.Get())
    {
        loading->SetActive(true);
    }
    if (auto* mine = myRankView.Get())
    {
        // The pinned entry is hidden until the new figures are ready, so it does not show those of
        // the last opening.
        mine->GetGameObject().SetActive(false);
    }
    m_mine = model.MyRank();
    Core::OVDebug::Log("当前排名：" + std::to_string(m_mine.rank));
    m_rivals = model.BuildRivals();
    if (auto* loading = m_Loading.Get())
    {
        loading->SetActive(false);
    }
    if (auto* grid = scrollView.Get())
    {
        auto list = std::make_shared<Core::OVGridDataList>();
        std::vector<Core::GridItem> items;
        items.reserve(m_rivals.size());
        for (const auto& r : m_rivals)
        {
            // Each grid item is its own copy of the entry, independent of m_rivals.
            // RankViewRenderItem casts items back to RankInfo without a check, so this list must
            // hold nothing else.
            items.push_back(std::make_shared<RankInfo>(r));
        }
        list->SetList(std::move(items));
        grid->SetDataList(list);
        // Without this the list could open at the position to which the previous board was
        // scrolled.
        grid->ResetScrollPosition(true);
    }
    if (auto* mine = myRankView.Get())
    {
        mine->GetGameObject().SetActive(true);
        mine->Show(m_mine);
    }
}

} // namespace Com::Orvane::Scripts::Module::Rank
