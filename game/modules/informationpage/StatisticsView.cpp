/*
 * Turns the counters of PlayStatsModel and PlayerInfoModel into the texts and bars of one page.
 * Fill does all the drawing; it runs on a refresh and again from Update once a second has gathered
 * in m_sinceFill. For the chart it passes the income history through IncomePerSecond and then
 * BarHeights, which keep one entry per slice in the same order, the current slice last.
 */
#include "game/modules/informationpage/StatisticsView.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::InformationPage {

using Core::Utils::AlphasInt;
using Player::PlayStatsModel;

namespace {

// An amount's size as a double, from its leading digits: enough to scale a bar.
double Approximate(const std::string& digits)
{
    // std::stod throws on an empty string, so an empty amount counts as zero.
    if (digits.empty())
    {
        return 0.0;
    }
    // Fifteen decimal digits fit a double without loss, and the power of ten restores the size: a
    // 17-digit amount becomes its first 15 digits times 100.
    size_t lead = std::min<size_t>(digits.size(), 15);
    double v = std::stod(digits.substr(0, lead));
    return v * std::pow(10.0, static_cast<double>(digits.size() - lead));
}

} // namespace

void StatisticsView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    playTimeText = engine::FieldComponent<Core::OVText>(context, fields, "playTimeText");
    coinsEarnedText = engine::FieldComponent<Core::OVText>(context, fields, "coinsEarnedText");
    vehiclesBoughtText = engine::FieldComponent<Core::OVText>(context, fields, "vehiclesBoughtText");
    mergesText = engine::FieldComponent<Core::OVText>(context, fields, "mergesText");
    lapsText = engine::FieldComponent<Core::OVText>(context, fields, "lapsText");
    bestIncomeText = engine::FieldComponent<Core::OVText>(context, fields, "bestIncomeText");
    chartTopText = engine::FieldComponent<Core::OVText>(context, fields, "chartTopText");
    chartEmptyText = engine::FieldComponent<Core::OVText>(context, fields, "chartEmptyText");
    // Cleared first so that binding again does not append a second set. The order of the paths
    // matters, because Fill gives the last bar the newest slice.
    chartBars.clear();
    if (auto it = fields.find("chartBars"); it != fields.end() && it->is_array())
    {
        for (const auto& path : *it)
        {
            if (path.is_string())
            {
                chartBars.emplace_back(context.Find(path.get<std::string>()));
            }
        }
    }
}

void StatisticsView::Open()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<StatisticsView>(), Core::LayerEnum::Top));
}

void StatisticsView::OnInit()
{
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(
                Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<StatisticsView>()));
        });
    }
}

void StatisticsView::OnRefresh(Core::IViewData* /*data*/)
{
    Fill();
}

void StatisticsView::Update()
{
    // Unscaled time keeps the one-second pace whatever the game's time scale is.
    m_sinceFill += engine::World::Current().GetTime().unscaledDeltaTime;
    if (m_sinceFill >= 1.0)
    {
        Fill();
    }
}

std::string StatisticsView::PlayTimeText(int64_t seconds)
{
    auto& lang = Core::LanguageManager::Instance();
    seconds = std::max<int64_t>(0, seconds);
    // Only the two largest units are shown: 11100 seconds give h = 3 and m = 185 % 60 = 5, so the
    // text has 3 hours and a padded 05 minutes, and the seconds are dropped.
    int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0)
    {
        return std::to_string(h) + lang.Text("unit_hours") + " " + two(m) + lang.Text("unit_minutes");
    }
    if (m > 0)
    {
        return std::to_string(m) + lang.Text("unit_minutes") + " " + two(s) + lang.Text("unit_seconds");
    }
    return std::to_string(s) + lang.Text("unit_seconds");
}

std::vector<std::string> StatisticsView::IncomePerSecond(const std::vector<std::string>& history,
                                                         int64_t playSeconds)
{
    std::vector<std::string> out;
    out.reserve(history.size());
    // The last entry is still being earned, so it is divided by the time played in its slice.
    // After 20 seconds an amount of 1200 is divided by 60 and gives 20, not 60. The floor also
    // prevents a division by zero at the start of a slice, where the remainder is 0.
    int64_t current = std::max<int64_t>(60, playSeconds % PlayStatsModel::SliceSeconds);
    for (size_t i = 0; i < history.size(); ++i)
    {
        int64_t seconds = i + 1 == history.size() ? current : PlayStatsModel::SliceSeconds;
        out.push_back((AlphasInt(history[i]) / AlphasInt(seconds)).Body());
    }
    return out;
}

std::vector<float> StatisticsView::BarHeights(const std::vector<std::string>& perSecond)
{
    double top = 0.0;
    for (const auto& v : perSecond)
    {
        top = std::max(top, Approximate(v));
    }
    std::vector<float> heights;
    heights.reserve(perSecond.size());
    for (const auto& v : perSecond)
    {
        double a = Approximate(v);
        // Amounts of 1000, 500 and 1 give 260, 130 and 3, since the last would be only 0.26 high.
        // An amount of zero keeps the height 0, which Fill reads as a bar to hide.
        heights.push_back(a > 0.0 && top > 0.0 ? std::max(3.0f, static_cast<float>(a / top * ChartHeight))
                                               : 0.0f);
    }
    return heights;
}

void StatisticsView::Fill()
{
    // Reset here and not in Update, so that a refresh also puts the next timed fill a full second
    // away.
    m_sinceFill = 0.0;
    auto& stats = PlayStatsModel::Instance();
    auto& player = Player::PlayerInfoModel::Instance();
    auto setText = [](const engine::Ref<Core::OVText>& t, const std::string& v) {
        if (auto* p = t.Get())
        {
            p->SetText(v);
        }
    };
    setText(playTimeText, PlayTimeText(stats.PlaySeconds()));
    Core::AmountText::Show(coinsEarnedText.Get(), player.RoleHistoryGold());
    setText(vehiclesBoughtText, std::to_string(stats.VehiclesBought()));
    setText(mergesText, std::to_string(stats.Merges()));
    setText(lapsText, std::to_string(stats.Laps()));
    std::string perSecond = Core::LanguageManager::Instance().Text("per_second");
    Core::AmountText::Show(bestIncomeText.Get(), stats.BestIncomePerSecond().Body(), "", perSecond);

    std::vector<std::string> amounts = IncomePerSecond(stats.IncomeHistory(), stats.PlaySeconds());
    std::vector<float> heights = BarHeights(amounts);
    std::string top = "0";
    for (const auto& a : amounts)
    {
        // Compared as numbers, because as text "9" would rank above "10", and without the rounding
        // used for the bars. Only a larger amount replaces the "0", so top is still "0" when no
        // slice has income, and the empty text is shown in place of the top amount.
        top = AlphasInt(a) > AlphasInt(top) ? a : top;
    }
    bool any = top != "0";
    Core::AmountText::Show(chartTopText.Get(), top, "", perSecond);
    if (auto* t = chartTopText.Get())
    {
        t->GetGameObject().SetActive(any);
    }
    if (auto* t = chartEmptyText.Get())
    {
        t->GetGameObject().SetActive(!any);
    }
    // The newest slice stands at the right end of the chart.
    for (size_t i = 0; i < chartBars.size(); ++i)
    {
        // Both lists are walked from their ends. With 12 bars and 3 slices, i = 0 pairs
        // chartBars[11] with heights[2], and from i = 3 on the bars get 0 and are hidden. With
        // more slices than bars, the oldest slices are left out.
        auto* bar = chartBars[chartBars.size() - 1 - i].Get();
        if (!bar)
        {
            continue;
        }
        float h = i < heights.size() ? heights[heights.size() - 1 - i] : 0.0f;
        engine::ui::RectTransform::Of(bar)->sizeDelta.y = h;
        bar->SetActive(h > 0.0f);
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
