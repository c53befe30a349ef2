/*
 * Turns one leaderboard entry into a visible grid row: the widgets are bound from the template,
 * carried over to clones, and rewritten each time the row is given data.
 */
#include "game/modules/rank/RankViewRenderItem.h"

#include "game/modules/rank/RankModel.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Rank {

void RankViewRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    entry.Bind(GetGameObject(), fields);
}

void RankViewRenderItem::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    entry.CopyTo(static_cast<RankViewRenderItem&>(copy).entry, map);
}

void RankViewRenderItem::OnSetData(const Core::GridItem& data)
{
    // RankInfo has no base class, so this cast is unchecked: the list must hold RankInfo items. A
    // null item leaves the row's earlier content standing.
    const auto* info = static_cast<const RankInfo*>(data.get());
    if (!info)
    {
        return;
    }
    entry.Show(*info, RankModel::Instance().CheckName(info->nickname),
               RankModel::Instance().GetUserImage(info->user_image));
}

} // namespace Com::Orvane::Scripts::Module::Rank
