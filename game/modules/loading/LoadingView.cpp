/*
 * Brings the game up behind a progress bar. OnInit resets the bar, ties the percentage text to it
 * and starts the Load routine, which alternates a move of the bar with a synchronous step of
 * LoadingModel and ends in FinalExecute. LoadingProgress joins the two: it starts the tween and
 * hands back the wait on which Load suspends.
 */
#include "game/modules/loading/LoadingView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/board/CarBaseEvent.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/loading/LoadingModel.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::Loading {

void LoadingView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    minloadTime = fields.value("minloadTime", minloadTime);
    loadingSlider = engine::FieldComponent<engine::ui::Slider>(context, fields, "loadingSlider");
    backgroundImage = engine::FieldComponent<engine::ui::Image>(context, fields, "backgroundImage");
    percentText = engine::FieldComponent<engine::ui::Text>(context, fields, "percentText");
}

void LoadingView::OnInit()
{
    if (auto* bar = loadingSlider.Get())
    {
        bar->SetValue(0.0f, false);
        // The percentage follows the bar as it animates.
        bar->onValueChanged += engine::Listen(this, &LoadingView::ShowPercent);
    }
    // Written by hand, because the bar was reset before the listener was attached and there may be
    // no bar at all.
    ShowPercent(0.0f);
    // The loading screen never counts as an open view.
    countInView = false;
    // Load calls through model, so it is set before the routine starts.
    model = &Core::LoadingModel::Instance();
    GetBackGround();
    StartRoutine(Load(), "Load");
}

void LoadingView::ShowPercent(float value)
{
    if (auto* t = percentText.Get())
    {
        t->SetText(std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
    }
}

engine::WaitSeconds LoadingView::LoadingProgress(int percent)
{
    if (tweener && tweener->IsActive())
    {
        tweener->Kill();
    }
    tweener.reset();
    engine::ui::Slider* bar = loadingSlider.Get();
    // Without a bar the last target stands in for its value, so the waits keep their length.
    float start = bar ? bar->Value() : m_target / 100.0f;
    float end = std::clamp(percent / 100.0f, start, 1.0f);
    // minloadTime is the time for the whole bar and a move takes its share: from 15 to 30 with
    // 0.01 it lasts 0.15 * 0.01 = 0.0015 seconds. A percent below the start gives end = start and
    // a duration of 0.
    float duration = (end - start) * minloadTime;
    m_target = std::max(m_target, static_cast<int>(std::lround(end * 100.0f)));
    if (bar)
    {
        tweener = engine::ui::UiTweens::Value(bar, end, duration);
    }
    return engine::Wait(duration);
}

engine::Routine LoadingView::Load()
{
    co_await LoadingProgress(15);
    model->InitLanguage();
    co_await LoadingProgress(30);
    model->InitView();
    co_await LoadingProgress(60);
    model->InitTemplates();
    co_await LoadingProgress(90);
    model->InitMainScene();
    co_await LoadingProgress(100);
    FinalExecute();
    co_await engine::NextFrame();
}

void LoadingView::FinalExecute()
{
    // Set before the events go out, so a listener that asks IsLoaded during the dispatch gets
    // true.
    m_loaded = true;
    auto& bus = Core::EventBus::GetDispatcher();
    bus.DispatchEvent(Core::ViewEvent(Core::ViewEvent::OPEN,
                                      Core::ViewType{"Com.Orvane.Scripts.Module.MainPage.MainPageView"}));
    bus.DispatchEvent(CarBaseEvent(CarBaseEvent::LOADING));
}

} // namespace Com::Orvane::Scripts::Module::Loading
