/*
 * Registers the leaderboard's view type and its two entry components. The component names are the
 * same strings that their TypeName methods return, so both must change together.
 */
#include "game/modules/rank/RankModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/rank/MyRankView.h"
#include "game/modules/rank/RankView.h"
#include "game/modules/rank/RankViewRenderItem.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Scripts::Module::Rank;

void RegisterRankModule()
{
    Com::Orvane::Core::RegisterView<RankView>();
    engine::ComponentRegistry::Register<RankViewRenderItem>("RankViewRenderItem");
    engine::ComponentRegistry::Register<MyRankView>("MyRankView");
}
