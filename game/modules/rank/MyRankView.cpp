/*
 * Connects the pinned player entry to the shared RankEntry, which does the binding, copying and
 * drawing.
 */
#include "game/modules/rank/MyRankView.h"

#include "game/modules/rank/RankModel.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Rank {

void MyRankView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    entry.Bind(GetGameObject(), fields);
}

void MyRankView::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    entry.CopyTo(static_cast<MyRankView&>(copy).entry, map);
}

// The name skips ChackName, unlike in the rivals' rows. GetUserImage gives the default avatar for
// an empty image name and an empty path otherwise.
void MyRankView::Show(const RankInfo& info)
{
    entry.Show(info, info.nickname, RankModel::Instance().GetUserImage(info.user_image));
}

} // namespace Com::Orvane::Scripts::Module::Rank
