/*
 * Connects the main page's template to live data and hands the work to its parts: buy, coins,
 * badges, features and expBar. OnInit runs the one-time set-up in Created; OnRefresh then
 * subscribes to player, star, price and boost events, builds the feature buttons, fills the
 * counters with present values and restores boosts. From there on the events drive the handlers,
 * several of which ignore what the event carries and read the current factor from TrackIncome
 * instead.
 */
#include "game/modules/mainpage/MainPageView.h"

#include "game/core/LanguageManager.h"
#include "game/modules/mainpage/MainPageLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/board/BoardModel.h"
#include "game/board/ExpStar.h"
#include "game/board/ShopEvent.h"
#include "game/board/TrackIncome.h"
#include "game/core/CommonObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/economy/BoostClock.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/dropitem/DropItemsController.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/mainpage/MainPageEvent.h"
#include "game/modules/mainpage/MainPageLists.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/offline/OfflineView.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::MainPage {

using Player::PlayerInfoDefinition;
using Player::PlayerInfoModel;

// Each member is looked up under its own name, so a string here has to match the key in the
// template's fields. The code below tests a button or slider reference with Get() before using it,
// so one that stays empty costs only its own wiring.
void MainPageView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_CoinText = engine::FieldComponent<Core::OVText>(context, fields, "m_CoinText");
    m_TimeText = engine::FieldComponent<Core::OVText>(context, fields, "m_TimeText");
    m_RoleName = engine::FieldComponent<Core::OVText>(context, fields, "m_RoleName");
    m_RoleLevel = engine::FieldComponent<Core::OVText>(context, fields, "m_RoleLevel");
    m_SecGain = engine::FieldComponent<Core::OVText>(context, fields, "m_SecGain");
    m_Currency = engine::FieldComponent<Core::OVText>(context, fields, "m_Currency");
    m_Diamond = engine::FieldComponent<Core::OVText>(context, fields, "m_Diamond");
    m_BuyText = engine::FieldComponent<Core::OVText>(context, fields, "m_BuyText");
    m_SpeedImage = engine::FieldComponent<engine::ui::Image>(context, fields, "m_SpeedImage");
    m_HeroImage = engine::FieldComponent<engine::ui::Image>(context, fields, "m_HeroImage");
    m_DiamondButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_DiamondButton");
    m_CurrencyButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CurrencyButton");
    m_RoleButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_RoleButton");
    m_BuyButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_BuyButton");
    m_BigCoin = engine::FieldComponent<Core::OVButton>(context, fields, "m_BigCoin");
    m_ShopButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_ShopButton");
    m_SpeedButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_SpeedButton");
    m_MergeAllButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_MergeAllButton");
    // Grids and templates are wanted as whole nodes, not as a component on them, hence the plain
    // FindField.
    m_ActionGrid = engine::Ref<engine::GameObject>(context.FindField(fields, "m_ActionGrid"));
    m_ActionItem = engine::Ref<engine::GameObject>(context.FindField(fields, "m_ActionItem"));
    m_TaskGrid = engine::Ref<engine::GameObject>(context.FindField(fields, "m_TaskGrid"));
    m_TaskItem = engine::Ref<engine::GameObject>(context.FindField(fields, "m_TaskItem"));
    m_BuffGrid = engine::Ref<engine::GameObject>(context.FindField(fields, "m_BuffGrid"));
    m_BuffItem = engine::Ref<engine::GameObject>(context.FindField(fields, "m_BuffItem"));
    m_ExpSlider = engine::FieldComponent<engine::ui::Slider>(context, fields, "m_ExpSlider");
    m_Delete = engine::Ref<engine::GameObject>(context.FindField(fields, "m_Delete"));
}

void MainPageView::OnInit()
{
    // The main page never counts as an open view: it hides its 3D content while counted views
    // are open and shows it again when the last one closes.
    countInView = false;
    // OnInit may run again for the same view; the flag keeps Created from wiring the buttons and
    // adding its listener a second time.
    if (!m_created)
    {
        m_created = true;
        Created();
    }
}

void MainPageView::Created()
{
    using Core::CommonObjects;
    CommonObjects::SetMainPageView(RootNode());
    // The layout is added only where the root does not carry one already. Apply is called at once,
    // so the buttons have their places without waiting for the layout's first LateUpdate.
    if (auto* root = RootNode(); root && !root->GetComponent<MainPageLayout>())
    {
        root->AddComponent<MainPageLayout>()->Apply();
    }
    if (auto* s = m_ExpSlider.Get())
    {
        CommonObjects::SetLevelBar(&s->GetGameObject());
    }
    if (auto* t = m_CoinText.Get())
    {
        CommonObjects::SetCoinsTextArea(&t->GetGameObject());
    }
    if (auto* t = m_Diamond.Get())
    {
        CommonObjects::SetDiamondsTextArea(&t->GetGameObject());
    }
    if (auto* drops = DropItem::DropItemsController::Ensure())
    {
        drops->InitFullScreenDrop();
    }
    TrackIncome::Instance().Start();
    Base::OnAllViewClosed(engine::Listen(this, &MainPageView::AllViewClosed));
    // Hidden until OnSpeedBoost shows it, which also covers a boost restored later in OnRefresh.
    badges.ShowTimer(false);
    // The music start-up chose is the one playing.
    if (Core::CommonObjects::BGM())
    {
        // PlayBGM compares against this name, so a later request for BGSound leaves the running
        // music alone instead of starting it over.
        m_bgmName = "BGSound";
    }
    buy.Created();
    if (auto* b = m_RoleButton.Get())
    {
        b->SetOnClickFunc([] { RaiseClick(static_cast<int>(ClickEnum::RoleButton)); });
    }
    if (auto* b = m_MergeAllButton.Get())
    {
        b->SetOnClickFunc([] {
            std::string error;
            // MergeAll shows the reason itself because `alert` is true; the string only fills the
            // parameter and is dropped.
            MainPageModel::Instance().MergeAll(error, true);
        });
    }
    // The counters look like buttons, so they open where their currency comes from or goes.
    if (auto* b = m_DiamondButton.Get())
    {
        b->SetOnClickFunc([] { RaiseClick(static_cast<int>(ClickEnum::DiamondButton)); });
    }
    if (auto* b = m_CurrencyButton.Get())
    {
        b->SetOnClickFunc([] { RaiseClick(static_cast<int>(ClickEnum::CurrencyButton)); });
    }
    Offline::OfflineView::OpenIfDue();
}

void MainPageView::AllViewClosed()
{
    // Not from inside the closing view's deactivation (nor while the scene is torn down, when no
    // frame follows): the banner and the rain start on the next frame, if the page is still bare.
    Invoke(
        [] {
            if (Base::OpenViewNum() == 0)
            {
                Reward::SpecialRewardDefinition::OpenNextSpecialRewardView();
                DropItem::DropItemDefinition::InvokeDrop();
            }
        },
        0.0f);
}

// The order matters: listeners go in first and the boosts are restored last, so a start event
// raised by the restore finds the page listening, with its counters already filled.
void MainPageView::OnRefresh(Core::IViewData* /*data*/)
{
    Subscribe();
    features.OnCreateList();
    InitViewData();
    // Boosts that ran before the game left go on for the time they have left.
    auto& boosts = Economy::BoostClock::Instance();
    boosts.RestoreGain();
    boosts.RestoreSpeed();
}

void MainPageView::Subscribe()
{
    auto& d = PlayerInfoDefinition::Instance();
    d.c_RoleUnlockHero += engine::Listen(this, &MainPageView::OnRoleUnlockHero);
    d.c_RoleGold += engine::Listen(this, &MainPageView::OnGoldChange);
    d.c_RoleSpeedinfo += engine::Listen(this, &MainPageView::SpeedinfoHandler);
    d.c_RoleGainInfo += engine::Listen(this, &MainPageView::GainInfoHandler);
    d.c_RoleCurrency += engine::Listen(this, &MainPageView::OnCurrency);
    d.c_RoleDiamond += engine::Listen(this, &MainPageView::OnDiamond);
    d.c_RoleName += engine::Listen(this, &MainPageView::OnName);
    d.c_RoleLevel += engine::Listen(this, &MainPageView::OnLevel);
    d.c_heroProfit += engine::Listen(this, &MainPageView::OnProfit);
    d.c_RoleRunwayLevel += engine::Listen(this, &MainPageView::OnRunway);
    d.c_RoleRank += engine::Listen(this, &MainPageView::OnRank);
    d.c_RoleExp += engine::Listen(this, &MainPageView::OnExp);
    ExpStar::Launched() += engine::Listen(this, &MainPageView::OnStarsLaunched);
    ExpStar::Arrived() += engine::Listen(this, &MainPageView::OnStarArrived);
    auto& bus = Core::EventBus::GetDispatcher();
    // The price change travels over the event bus, not through the player's data:
    // MainPageModel::BuyHero raises it after each accepted purchase.
    bus.AddEventListener<Shop::ShopEvent>(Shop::ShopEvent::CHANGEPRICE,
                                          engine::Listen(this, &MainPageView::OnChangePrice));
    auto& boosts = Economy::BoostClock::Instance();
    boosts.OnSpeedStarted += engine::Listen(this, &MainPageView::OnSpeedBoost);
    boosts.OnSpeedTick += engine::Listen(this, &MainPageView::ShowSpeedTime);
    boosts.OnSpeedEnded += engine::Listen(this, &MainPageView::OnSpeedBoostEnded);
    // Start and end of the gain boost can share one handler because it reads the factor in force
    // at that moment instead of assuming one.
    boosts.OnGainStarted += engine::Listen(this, &MainPageView::OnGainBoost);
    boosts.OnGainEnded += engine::Listen(this, &MainPageView::OnGainBoost);
}

// Takes back the boost listeners that Subscribe added. Each removal builds a new listener from the
// same object and method, so the pair has to match the one given there exactly.
void MainPageView::OnClose()
{
    auto& boosts = Economy::BoostClock::Instance();
    boosts.OnSpeedStarted -= engine::Listen(this, &MainPageView::OnSpeedBoost);
    boosts.OnSpeedTick -= engine::Listen(this, &MainPageView::ShowSpeedTime);
    boosts.OnSpeedEnded -= engine::Listen(this, &MainPageView::OnSpeedBoostEnded);
    boosts.OnGainStarted -= engine::Listen(this, &MainPageView::OnGainBoost);
    boosts.OnGainEnded -= engine::Listen(this, &MainPageView::OnGainBoost);
}

void MainPageView::OnDestroy()
{
    auto& d = PlayerInfoDefinition::Instance();
    d.c_RoleGold -= engine::Listen(this, &MainPageView::OnGoldChange);
}

// Only records the flag. OnGoldChange passes it on to the coin counter, so hiding the page does
// not stop any of the handlers.
void MainPageView::SetViewVisible(bool active)
{
    m_visible = active;
}

void MainPageView::OnApplicationPause(bool pause)
{
    // Only the return to the foreground matters; going into the background does nothing here.
    if (!pause)
    {
        // Time spent in the background counts against a running speed boost.
        Economy::BoostClock::Instance().RestoreSpeed();
        // Created makes the same check at start-up; this one covers a game that was kept in
        // memory.
        Offline::OfflineView::OpenIfDue();
    }
}

// Enter and exit only flip a flag on the board model; the page itself takes no action on the
// pointer.
void MainPageView::OnButtonEnter(engine::GameObject* /*go*/)
{
    BoardModel::Instance().isEnter = true;
}

void MainPageView::OnButtonExit(engine::GameObject* /*go*/)
{
    BoardModel::Instance().isEnter = false;
}

// Events report changes only, so the first values are pushed through the same handlers the events
// use. That keeps one path for drawing each counter, and a new counter needs its line here as well
// as its listener in Subscribe.
void MainPageView::InitViewData()
{
    auto& player = PlayerInfoModel::Instance();
    const auto& gold = player.RoleGoldAmount();
    // Show puts the present amount up directly; later changes go through RunTo in OnGoldChange.
    coins.Show(gold);
    SetIncomeText();
    GainInfoHandler(TrackIncome::Instance().gainReward);
    SpeedinfoHandler(TrackIncome::Instance().runSpeed);
    InitMoneyTexts();
    OnName(player.RoleName());
    OnLevel(player.RoleLevel());
    buy.OnBuyCar(player.RoleUnlockHero());
    expBar.SetExpBar();
}

void MainPageView::InitMoneyTexts()
{
    auto& player = PlayerInfoModel::Instance();
    Core::AmountText::Show(m_Diamond.Get(), std::to_string(player.RoleDiamond()));
    Core::AmountText::Show(m_Currency.Get(), std::to_string(player.RoleCurrency()));
}

void MainPageView::OnName(const std::string& name)
{
    // The default name carries the whole device id; the top bar shows what fits and an ellipsis.
    MainPageLayout::ShowName(m_RoleName.Get(), name);
}

// The button shows from level 3 on, by the same constant that IsMergeAllOpen tests, so it does not
// appear while MergeAll would refuse for the level. MainPageLayout::LateUpdate notices that its
// active state changed and moves the left column's foot up by 132 units, the 120 of the button and
// a margin of 12.
void MainPageView::OnLevel(int level)
{
    // The layout makes room for the button once it shows.
    SetShown(m_MergeAllButton.Get(), level >= MainPageModel::MergeAllLevel);
    SetText(m_RoleLevel, Core::LanguageManager::Instance().Text("level_prefix") + std::to_string(level));
    expBar.SetExpBar();
}

void MainPageView::SetIncomeText()
{
    // What the track pays a second, a running speed boost included.
    auto shown = TrackIncome::Instance().IncomePerSecondShown();
    // The figure is noted in the play statistics before it is shown, so each redraw of the label
    // also reports it there.
    Player::PlayStatsModel::Instance().NoteIncomePerSecond(shown);
    Core::AmountText::Show(m_SecGain.Get(), shown.Body(), "",
                           Core::LanguageManager::Instance().Text("per_second"));
}

void MainPageView::GainInfoHandler(float g)
{
    // A bought buff changes what the track pays (it follows the factor before this runs).
    SetIncomeText();
    badges.ShowGain(g);
}

// `s` reaches the badge only. The income text takes its figure from TrackIncome, so the new factor
// has to be in place there before this runs.
void MainPageView::SpeedinfoHandler(float s)
{
    SetIncomeText();
    badges.ShowSpeed(s);
}

void MainPageView::OnGoldChange(const Core::Utils::AlphasInt& gold)
{
    // Coins can move either way, so the buy button is checked again on each change, whether or not
    // the page is visible.
    buy.canBuyCar();
    // The counter stays live under a window (laps go on paying); only its pulse waits for the page.
    coins.RunTo(gold, m_visible);
}

void MainPageView::OnSpeedBoost()
{
    badges.ShowTimer(true);
    // Fills in the remaining time at once; otherwise the timer would stand there with its old text
    // until the next tick.
    badges.ShowSpeedTime();
    SpeedinfoHandler(TrackIncome::Instance().runSpeed);
    PlayBGM("BGSpeedUp");
}

void MainPageView::OnSpeedBoostEnded()
{
    badges.ShowTimer(false);
    // Read again from TrackIncome, not assumed to be 1, so the badge and the income show whatever
    // speed now applies.
    SpeedinfoHandler(TrackIncome::Instance().runSpeed);
    PlayBGM("BGSound");
}

void MainPageView::OnGainBoost()
{
    GainInfoHandler(TrackIncome::Instance().gainReward);
}

void MainPageView::UnlockHeroHandler(int level)
{
    auto& model = MainPageModel::Instance();
    // A merge or a reward may skip levels: every level reached brings its buttons now, not only
    // the last one (buttons already shown are skipped).
    features.AddUnlockedButtons();
    buy.OnBuyCar(level);
    // The drone starts the guide of its own level.
    auto steps = model.SystemUnlock(level);
    // Level 5 still gets its buttons and the buy button's update above, but no START_UP from here.
    // A level without guide steps raises none either, so listeners do not receive an empty list
    // from this call.
    if (level != 5 && !steps.empty())
    {
        Guide::GuideEvent e(Guide::GuideEvent::START_UP);
        // The steps are moved into the event, so `steps` must not be read after this line.
        e.Data = std::move(steps);
        Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
}

// Swaps the background music by name. Asking for the track already recorded returns early, so a
// second speed boost during the first does not restart BGSpeedUp from its beginning.
void MainPageView::PlayBGM(const std::string& name)
{
    Core::OVDebug::Log("播放音乐");
    if (m_bgmName == name)
    {
        return;
    }
    auto& audio = Core::AudioManager::Instance();
    // The cast gives null when no music is set or the stored object is not an AudioSource; then
    // there is nothing to stop. Stopping comes before Play, so the two tracks do not sound
    // together.
    if (auto* current = dynamic_cast<engine::AudioSource*>(Core::CommonObjects::BGM()))
    {
        audio.Stop(current);
    }
    m_bgmName = name;
    if (auto* source = audio.Play(name, 1.0f, true, "BGM"))
    {
        // The new source replaces the old one in CommonObjects, which is where the next change
        // looks for the music it has to stop.
        Core::CommonObjects::SetBGM(source);
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
