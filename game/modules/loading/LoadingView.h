#pragma once
// The loading screen: a progress bar over a background, and the loading routine that brings the
// game up step by step (facades, view and template preloads, the main scene, the main page).
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/ui/BasicView.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
} // namespace engine::ui

namespace Com::Orvane::Core {
class LoadingModel;
}

namespace Com::Orvane::Scripts::Module::Loading {

class LoadingView : public Core::ViewOf<LoadingView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Loading.LoadingView";

    void OnInit() override;
    // Moves the bar to percent (never backwards, never past full) and answers a wait as long as
    // the move takes.
    engine::WaitSeconds LoadingProgress(int percent);
    void FinalExecute();
    // The template supplies the background; the code sets none.
    engine::ui::Image* GetBackGround() { return nullptr; }

    // Where the bar is heading (0 to 100) and whether loading has finished.
    int TargetPercent() const { return m_target; }
    bool IsLoaded() const { return m_loaded; }

    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Text> percentText;
    float minloadTime = 0.01f;
    Core::LoadingModel* model = nullptr;
    engine::TweenPtr tweener;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    engine::Routine Load();
    void ShowPercent(float value);

    int m_target = 0;
    bool m_loaded = false;
};

} // namespace Com::Orvane::Scripts::Module::Loading
