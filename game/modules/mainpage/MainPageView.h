#pragma once
// The heads-up display over the board: money, income, name, level and experience, the buy button,
// the boost badges and timers, and the feature buttons that unlock with higher vehicle levels.
#include "game/modules/mainpage/MainPageBoosts.h"
#include "game/modules/mainpage/MainPageBuyButton.h"
#include "game/modules/mainpage/MainPageCoinCounter.h"
#include "game/modules/mainpage/MainPageExpBar.h"
#include "game/modules/mainpage/MainPageFeatureButtons.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/BasicView.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Slider;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core
namespace Com::Orvane::Scripts::Module::Shop {
class ShopEvent;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageView : public Core::ViewOf<MainPageView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.MainPage.MainPageView";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;
    void OnDestroy() override;
    void SetViewVisible(bool active) override;
    void OnApplicationPause(bool pause) override;

    // Pointer over / off the sell area beside the recycle bin.
    void OnButtonEnter(engine::GameObject* go);
    void OnButtonExit(engine::GameObject* go);

    void InitViewData();
    void UnlockHeroHandler(int level);
    void GainInfoHandler(float g);
    void SpeedinfoHandler(float s);
    void PlayBGM(const std::string& name);

    engine::Ref<Core::OVText> m_CoinText, m_TimeText, m_RoleName, m_RoleLevel, m_SecGain, m_Currency,
        m_Diamond, m_BuyText;
    engine::Ref<engine::ui::Image> m_SpeedImage, m_HeroImage;
    engine::Ref<Core::OVButton> m_DiamondButton, m_CurrencyButton, m_RoleButton, m_BuyButton, m_BigCoin,
        m_ShopButton, m_SpeedButton, m_MergeAllButton;
    engine::Ref<engine::GameObject> m_ActionGrid, m_ActionItem, m_TaskGrid, m_TaskItem, m_BuffGrid,
        m_BuffItem;
    engine::Ref<engine::ui::Slider> m_ExpSlider;
    engine::Ref<engine::GameObject> m_Delete;

    // The page's parts, each over the fields above.
    MainPageBuyButton buy{*this};
    MainPageCoinCounter coins{*this};
    MainPageBoosts badges{*this};
    MainPageExpBar expBar{*this};
    MainPageFeatureButtons features{*this};

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void Created();
    // The last counted window closed: the next special reward shows and booked pieces rain.
    void AllViewClosed();
    void Subscribe();
    void SetIncomeText();
    void OnGoldChange(const Core::Utils::AlphasInt& gold);
    // What the boost clock tells: the time left and the badges.
    void ShowSpeedTime() { badges.ShowSpeedTime(); }
    void OnSpeedBoost();
    void OnSpeedBoostEnded();
    void OnGainBoost();
    void OnChangePrice(Shop::ShopEvent& e) { buy.OnChangePrice(e); }
    void OnRoleUnlockHero(int level) { UnlockHeroHandler(level); }
    void OnDiamond(int64_t) { InitMoneyTexts(); }
    void OnCurrency(int64_t) { InitMoneyTexts(); }
    void OnName(const std::string&);
    void OnLevel(int);
    void OnExp(int64_t) { expBar.SetExpBar(); }
    void OnStarsLaunched(int count) { expBar.OnStarsLaunched(count); }
    void OnStarArrived() { expBar.OnStarArrived(); }
    void OnProfit(double) { SetIncomeText(); }
    // Runway upgrades raise what the track pays.
    void OnRunway(int) { SetIncomeText(); }
    void OnRank(int rank) { features.OnRank(rank); }
    void InitMoneyTexts();

    bool m_created = false;
    bool m_visible = true;
    std::string m_bgmName;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
