#pragma once
// The statistics page, opened from the profile: time played, coins earned, vehicles bought, merges,
// laps, the best income per second, and a bar chart of the income per second in each slice of the
// last hours of play. Kept up to date once a second while open.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::InformationPage {

class StatisticsView : public Core::ViewOf<StatisticsView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.InfomationPage.StatisticsView";
    // The chart's bars reach this height (canvas units) for the best slice.
    static constexpr float ChartHeight = 260.0f;

    bool WantsUpdate() const override { return true; }
    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void Update() override;

    static void Open();
    // "3h 05m", "12m 40s", "9s".
    static std::string PlayTimeText(int64_t seconds);
    // Income per second of each slice of the history, the current slice counted over the part of it
    // played so far (a minute at least, so its first lap does not tower over the rest).
    static std::vector<std::string> IncomePerSecond(const std::vector<std::string>& history,
                                                    int64_t playSeconds);
    // Bar heights for those amounts: the largest reaches ChartHeight, every slice with income shows.
    static std::vector<float> BarHeights(const std::vector<std::string>& perSecond);

    engine::Ref<Core::OVButton> closeButton;
    engine::Ref<Core::OVText> playTimeText, coinsEarnedText, vehiclesBoughtText, mergesText, lapsText,
        bestIncomeText, chartTopText, chartEmptyText;
    std::vector<engine::Ref<engine::GameObject>> chartBars;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void Fill();
    double m_sinceFill = 0.0;
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
