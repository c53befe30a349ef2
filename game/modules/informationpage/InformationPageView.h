#pragma once
// The profile popup: three tabs (player, honour, settings), each switching on its own page.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

namespace Com::Orvane::Core {
class OVButton;
class OVToggle;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::InformationPage {

class InsidePlayerInfoPageView;
class InsideHonourPageView;
class InsideSettingPageView;

class InformationPageView : public Core::ViewOf<InformationPageView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.InfomationPage.InfomationPageView";
    enum Page
    {
        None = 0,
        PlayerPage = 1,
        HonourPage = 2,
        SettingPage = 3,
    };

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;

    // Shows the page and hides the others, unless it is the loaded page already.
    void LoadPage(int page);

    engine::Ref<Core::OVToggle> playerInfoToggle, honourToggle, settingToggle;
    engine::Ref<InsidePlayerInfoPageView> playerInfoPage;
    engine::Ref<InsideHonourPageView> honourPage;
    engine::Ref<InsideSettingPageView> settingPage;
    engine::Ref<Core::OVButton> closeButton;
    int currLoadPage = None;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnPlayerToggle(bool on);
    void OnHonourToggle(bool on);
    void OnSettingToggle(bool on);
    void UnloadPages();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
