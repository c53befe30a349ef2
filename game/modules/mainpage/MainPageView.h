#pragma once
// The heads-up display over the board: money, income, name, level and experience, the buy button,
// the boost badges and timers, and the feature buttons that unlock with higher vehicle levels.
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/BasicView.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class CfgSystemUnlock;

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Image;
class Slider;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVButton;
class OVText;
namespace Utils {
class AlphasInt;
}
} // namespace Com::Orvane::Core
namespace Com::Orvane::Scripts::Module::Shop {
class ShopEvent;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class BuffItem;
class MainPageItem;

class MainPageView : public Core::ViewOf<MainPageView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.MainPage.MainPageView";
    // The badge types.
    static constexpr int SpeedBadge = 1;
    static constexpr int GainBadge = 2;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;
    void OnDestroy() override;
    void SetViewVisable(bool active) override;
    void OnApplicationPause(bool pause) override;

    // Pointer over / off the sell area beside the recycle bin.
    void OnButtonEnter(engine::GameObject* go);
    void OnButtonExit(engine::GameObject* go);

    // The steps of the page, public for the console and tests.
    void OnCreateList();
    // Adds the buttons of every unlocked level that are not shown yet.
    void AddUnlockedButtons();
    void InitViewData();
    void OnBuyCar(int level);
    void BuyClick();
    static void PressPunch(engine::GameObject* button);
    void canBuyCar();
    void UnlockHeroHandler(int level);
    void GainInfoHander(float g);
    void SpeedinfoHander(float s);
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

    std::map<int, engine::Ref<BuffItem>> buffList;
    std::vector<int> ButtonList;
    // The gold amount the counter last ran to.
    double mOldScore = 0.0;
    Core::Utils::AlphasInt curPrice;
    std::string heroName;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void Created();
    // The last counted window closed: the next special reward shows and booked pieces rain.
    void AllViewClosed();
    void Subscribe();
    void ActionItem(const CfgSystemUnlock& row, engine::GameObject* grid, engine::GameObject* templ);
    void OnUnlockActive(const CfgSystemUnlock& row);
    void ShowBadge(int type, const std::string& caption, const std::string& icon);
    void RemoveBadge(int type);
    void SetIncomeText();
    void SetExpBar();
    void OnGoldChange(const Core::Utils::AlphasInt& gold);
    void StartNextScore();
    // What the boost clock tells: the time left and the badges.
    void ShowSpeedTime();
    void OnSpeedBoost();
    void OnSpeedBoostEnded();
    void OnGainBoost();
    void OnChangePrice(Shop::ShopEvent& e);
    void OnRoleUnlockHero(int level) { UnlockHeroHandler(level); }
    void OnDimond(int64_t) { InitMoneyTexts(); }
    void OnCurrency(int64_t) { InitMoneyTexts(); }
    void OnName(const std::string&);
    void OnLevel(int);
    void OnExp(int64_t) { SetExpBar(); }
    // The bar shows a merge's experience when its stars have flown in.
    void OnStarsLaunched(int count);
    void OnStarArrived();
    void OnProfit(double) { SetIncomeText(); }
    // Runway upgrades raise what the track pays.
    void OnRunway(int) { SetIncomeText(); }
    // The rank button's counter follows the ranking place (the day's place or the server's).
    void OnRank(int rank);
    void ShowRank(MainPageItem& item, int rank);
    void InitMoneyTexts();

    struct ScoreStep
    {
        double from = 0.0;
        double to = 0.0;
        // The exact amount the step ends on.
        std::string toText;
    };
    std::deque<ScoreStep> mScoreSequence;
    engine::TweenPtr mScoreTween;
    engine::TweenPtr mPulse;
    int m_buyLevel = 1;
    bool m_created = false;
    bool m_visible = true;
    // The bar's value before its last change, and whether a change waits for stars in flight.
    float m_barBefore = 0.0f;
    bool m_barPending = false;
    std::string m_bgmName;
};

// Binds the pointer entering and leaving its node to the main page's bin handlers.
class MainPageBinHover : public engine::Component,
                         public engine::ui::IPointerEnterHandler,
                         public engine::ui::IPointerExitHandler
{
  public:
    const char* TypeName() const override { return "MainPageBinHover"; }
    bool WantsUpdate() const override { return false; }
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
