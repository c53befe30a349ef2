#pragma once
// The leaderboard popup: 999 rivals in a scrolling list and the player's entry pinned below it,
// built anew on every opening.
#include "engine/core/Object.h"
#include "game/modules/rank/RankInfo.h"
#include "game/ui/BasicView.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
class OVGridLayout;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Rank {

class MyRankView;

class RankView : public Core::ViewOf<RankView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Rank.RankView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;

    // The board of the current opening.
    const std::vector<RankInfo>& Rivals() const { return m_rivals; }
    const RankInfo& Mine() const { return m_mine; }

    engine::Ref<Core::OVButton> closeButton;
    engine::Ref<Core::OVGridLayout> scrollView;
    engine::Ref<engine::GameObject> m_Loading;
    engine::Ref<MyRankView> myRankView;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    std::vector<RankInfo> m_rivals;
    RankInfo m_mine;
};

} // namespace Com::Orvane::Scripts::Module::Rank
