#include "game/modules/mainpage/MainPageView.h"

#include "game/core/LanguageManager.h"
#include "game/modules/mainpage/MainPageLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClone.h"
#include "game/board/BoardModel.h"
#include "game/board/ExpStar.h"
#include "game/board/ShopEvent.h"
#include "game/board/TrackIncome.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgSystemUnlock.h"
#include "game/core/CommonObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/core/TimeUtils.h"
#include "game/economy/BoostClock.h"
#include "game/economy/Economy.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/dropitem/DropItemsController.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/mainpage/MainPageCommand.h"
#include "game/modules/mainpage/MainPageEvent.h"
#include "game/modules/mainpage/MainPageItem.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/offline/OfflineView.h"
#include "game/modules/redpoint/RedPointView.h"
#include "game/modules/reward/SpecialRewardDefinition.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/MeasureUtils.h"
#include "game/player/PlayStatsModel.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ProjectResourceUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {

using Core::Utils::MeasureUtils;
using Player::PlayerInfoDefinition;
using Player::PlayerInfoModel;

constexpr const char* kSpeedIcon = "Images/Common_Icon/Main_EnterIcon_SpeedUp";
constexpr const char* kGainIcon = "Images/Common/gold_24";

// The shortest decimal text that reads back as the same float ("1.5", "5").
std::string Shortest(float v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void SetText(const engine::Ref<Core::OVText>& t, const std::string& value)
{
    if (auto* p = t.Get())
    {
        p->SetText(value);
    }
}

void SetShown(engine::Component* c, bool shown)
{
    if (c)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// What every button of the page does: raise the click of its id for the router.
void RaiseClick(int id)
{
    MainPageEvent e(MainPageEvent::CLICK);
    e.ClickID = static_cast<ClickEnum>(id);
    Core::EventBus::GetDispatcher().DispatchEvent(e);
}

// A copy of a list entry's template at the end of its list, upright and at full size.
engine::GameObject* CloneEntry(engine::GameObject* templ, engine::GameObject* list, const std::string& name)
{
    engine::GameObject* node = engine::ui::CloneTree(templ, list);
    if (!node)
    {
        return nullptr;
    }
    node->SetName(name);
    node->SetAsLastSibling();
    auto* rt = engine::ui::RectTransform::Of(node);
    glm::vec3 p = rt->AnchoredPosition3D();
    rt->SetAnchoredPosition3D({p.x, p.y, 0.0f});
    node->GetTransform().SetLocalScale(glm::vec3(1.0f));
    node->SetActive(true);
    return node;
}

// An amount as a double, near enough for the running counter (which shows six digits at most).
double ApproximateAmount(const Core::Utils::AlphasInt& amount)
{
    return std::strtod(amount.Body().c_str(), nullptr);
}

// The decimal text of a whole double, every digit written out.
std::string WholeText(double whole)
{
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, "%.0f", whole);
    return n > 0 && static_cast<size_t>(n) < sizeof buf ? std::string(buf, static_cast<size_t>(n)) : "0";
}

} // namespace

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
    SetShown(m_TimeText.Get(), false);
    SetShown(m_SpeedImage.Get(), true);
    // The music start-up chose is the one playing.
    if (Core::CommonObjects::BGM())
    {
        m_bgmName = "BGSound";
    }
    if (auto* b = m_BuyButton.Get())
    {
        b->isPlayerSound = false;
        b->SetOnClickFunc([this] { BuyClick(); });
        // Greyed while the coins fall short; a press still says why.
        b->SetOnDisabledClickFunc([this] { BuyClick(); });
    }
    if (auto* b = m_RoleButton.Get())
    {
        b->SetOnClickFunc([] { RaiseClick(static_cast<int>(ClickEnum::RoleButton)); });
    }
    if (auto* b = m_MergeAllButton.Get())
    {
        b->SetOnClickFunc([] {
            std::string error;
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

void MainPageView::OnRefresh(Core::IViewData* /*data*/)
{
    Subscribe();
    OnCreateList();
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
    d.c_RoleSpeedinfo += engine::Listen(this, &MainPageView::SpeedinfoHander);
    d.c_RoleGainInfo += engine::Listen(this, &MainPageView::GainInfoHander);
    d.c_RoleCurrency += engine::Listen(this, &MainPageView::OnCurrency);
    d.c_RoleDimond += engine::Listen(this, &MainPageView::OnDimond);
    d.c_RoleName += engine::Listen(this, &MainPageView::OnName);
    d.c_RoleLevel += engine::Listen(this, &MainPageView::OnLevel);
    d.c_heroProfit += engine::Listen(this, &MainPageView::OnProfit);
    d.c_RoleRunwayLevel += engine::Listen(this, &MainPageView::OnRunway);
    d.c_RoleRank += engine::Listen(this, &MainPageView::OnRank);
    d.c_RoleExp += engine::Listen(this, &MainPageView::OnExp);
    ExpStar::Launched() += engine::Listen(this, &MainPageView::OnStarsLaunched);
    ExpStar::Arrived() += engine::Listen(this, &MainPageView::OnStarArrived);
    auto& bus = Core::EventBus::GetDispatcher();
    bus.AddEventListener<Shop::ShopEvent>(Shop::ShopEvent::CHANGEPRICE,
                                          engine::Listen(this, &MainPageView::OnChangePrice));
    auto& boosts = Economy::BoostClock::Instance();
    boosts.OnSpeedStarted += engine::Listen(this, &MainPageView::OnSpeedBoost);
    boosts.OnSpeedTick += engine::Listen(this, &MainPageView::ShowSpeedTime);
    boosts.OnSpeedEnded += engine::Listen(this, &MainPageView::OnSpeedBoostEnded);
    boosts.OnGainStarted += engine::Listen(this, &MainPageView::OnGainBoost);
    boosts.OnGainEnded += engine::Listen(this, &MainPageView::OnGainBoost);
}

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

void MainPageView::SetViewVisable(bool active)
{
    m_visible = active;
}

void MainPageView::OnApplicationPause(bool pause)
{
    if (!pause)
    {
        // Time spent in the background counts against a running speed boost.
        Economy::BoostClock::Instance().RestoreSpeed();
        Offline::OfflineView::OpenIfDue();
    }
}

void MainPageView::OnButtonEnter(engine::GameObject* /*go*/)
{
    BoardModel::Instance().isEnter = true;
}

void MainPageView::OnButtonExit(engine::GameObject* /*go*/)
{
    BoardModel::Instance().isEnter = false;
}

void MainPageView::OnCreateList()
{
    SetShown(m_BigCoin.Get(), false);
    SetShown(m_ShopButton.Get(), false);
    SetShown(m_SpeedButton.Get(), false);
    AddUnlockedButtons();
}

void MainPageView::AddUnlockedButtons()
{
    for (const auto& [type, rows] : MainPageModel::Instance().UnlockData())
    {
        if (rows.empty())
        {
            continue;
        }
        switch (type)
        {
        case 1:
            for (const auto* row : rows)
            {
                ActionItem(*row, m_ActionGrid.Get(), m_ActionItem.Get());
            }
            break;
        case 2:
            for (const auto* row : rows)
            {
                ActionItem(*row, m_TaskGrid.Get(), m_TaskItem.Get());
            }
            break;
        case 3:
        case 4:
        case 5:
            OnUnlockActive(*rows.front());
            break;
        default:
            break;
        }
    }
}

void MainPageView::ActionItem(const CfgSystemUnlock& row, engine::GameObject* grid, engine::GameObject* templ)
{
    if (!grid || !templ || std::find(ButtonList.begin(), ButtonList.end(), row.id) != ButtonList.end())
    {
        return;
    }
    std::string name = MainPageCommand::NameOf(row.id);
    if (name.empty())
    {
        name = "Button" + std::to_string(row.id);
    }
    // The node's name is also the key of its red dot, so it is named before the dot is made.
    engine::GameObject* node = CloneEntry(templ, grid, name);
    auto* item = node ? node->GetComponent<MainPageItem>() : nullptr;
    if (!item)
    {
        engine::GameObject::Destroy(node);
        return;
    }
    ButtonList.push_back(row.id);
    item->m_ID = row.id;
    item->m_ItemName = name;
    if (auto* t = item->m_SystemName.Get())
    {
        // A feature's caption by its id, the table's own name when the language tables lack it.
        t->SetText(
            Core::LanguageManager::Instance().Text("system_" + std::to_string(row.id), row.system_name));
    }
    if (auto* i = item->m_Image.Get())
    {
        i->sprite = row.image_path;
    }
    if (auto* dot = RedPoint::RedPointView::Attach(node))
    {
        item->m_RedPoint = engine::Ref<engine::GameObject>(&dot->GetGameObject());
    }
    if (row.id == static_cast<int>(ClickEnum::RankButton))
    {
        ShowRank(*item, PlayerInfoModel::Instance().RoleRank());
    }
    if (auto* b = item->button.Get())
    {
        b->SetOnClickFunc([id = row.id] { RaiseClick(id); });
    }
}

void MainPageView::ShowRank(MainPageItem& item, int rank)
{
    // The stored default (the largest int) means no place yet: a badge reading 2147483647 would
    // look like a real place, so the button shows none until one arrives.
    if (rank == INT_MAX)
    {
        item.HideNum();
        return;
    }
    item.SetNum(rank == 0 ? "--" : std::to_string(rank));
}

void MainPageView::OnRank(int rank)
{
    for (engine::GameObject* grid : {m_ActionGrid.Get(), m_TaskGrid.Get()})
    {
        for (size_t i = 0; grid && i < grid->ChildCount(); ++i)
        {
            auto* item = grid->Child(i)->GetComponent<MainPageItem>();
            if (item && item->m_ID == static_cast<int>(ClickEnum::RankButton))
            {
                ShowRank(*item, rank);
            }
        }
    }
}

void MainPageView::OnUnlockActive(const CfgSystemUnlock& row)
{
    auto raise = [id = row.id] { RaiseClick(id); };
    switch (row.type)
    {
    case 3:
        if (auto* b = m_BigCoin.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    case 5:
        if (auto* b = m_ShopButton.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    case 4:
        // The speed button opens the speed-up screen, where diamonds or a video add boost time.
        if (auto* b = m_SpeedButton.Get())
        {
            SetShown(b, true);
            b->SetOnClickFunc(raise);
        }
        break;
    default:
        break;
    }
}

void MainPageView::InitViewData()
{
    auto& player = PlayerInfoModel::Instance();
    const auto& gold = player.RoleGoldAmount();
    Core::AmountText::Show(m_CoinText.Get(), gold.Body());
    mOldScore = ApproximateAmount(gold);
    SetIncomeText();
    GainInfoHander(TrackIncome::Instance().gainRawerd);
    SpeedinfoHander(TrackIncome::Instance().runSpeed);
    InitMoneyTexts();
    OnName(player.RoleName());
    OnLevel(player.RoleLevel());
    OnBuyCar(player.RoleUnlockHero());
    SetExpBar();
}

void MainPageView::InitMoneyTexts()
{
    auto& player = PlayerInfoModel::Instance();
    Core::AmountText::Show(m_Diamond.Get(), std::to_string(player.RoleDimond()));
    Core::AmountText::Show(m_Currency.Get(), std::to_string(player.RoleCurrency()));
}

void MainPageView::OnName(const std::string& name)
{
    // The default name carries the whole device id; the top bar shows what fits and an ellipsis.
    MainPageLayout::ShowName(m_RoleName.Get(), name);
}

void MainPageView::OnLevel(int level)
{
    // The layout makes room for the button once it shows.
    SetShown(m_MergeAllButton.Get(), level >= MainPageModel::MergeAllLevel);
    SetText(m_RoleLevel, Core::LanguageManager::Instance().Text("level_prefix") + std::to_string(level));
    SetExpBar();
}

void MainPageView::SetIncomeText()
{
    // What the track pays a second, a running speed boost included.
    auto shown = TrackIncome::Instance().IncomePerSecondShown();
    Player::PlayStatsModel::Instance().NoteIncomePerSecond(shown);
    Core::AmountText::Show(m_SecGain.Get(), shown.Body(), "",
                           Core::LanguageManager::Instance().Text("per_second"));
}

void MainPageView::SetExpBar()
{
    auto* bar = m_ExpSlider.Get();
    if (!bar)
    {
        return;
    }
    auto& player = PlayerInfoModel::Instance();
    auto& model = MainPageModel::Instance();
    int level = player.RoleLevel();
    double from = model.OnLevelInfo(level);
    double to = model.OnLevelInfo(level + 1);
    // At the last level there is no next threshold: the bar stays full instead of dividing by zero.
    double value = to > from ? (static_cast<double>(player.RoleExp()) - from) / (to - from) : 1.0;
    if (ExpStar::InFlight() > 0)
    {
        m_barPending = true;
        return;
    }
    float shown = static_cast<float>(std::clamp(value, 0.0, 1.0));
    if (shown != bar->Value())
    {
        m_barBefore = bar->Value();
    }
    bar->SetValue(shown, false);
}

void MainPageView::OnStarsLaunched(int /*count*/)
{
    // The merge's experience is already counted: the bar goes back until the stars bring it.
    if (auto* bar = m_ExpSlider.Get())
    {
        bar->SetValue(m_barBefore, false);
        m_barPending = true;
    }
}

void MainPageView::OnStarArrived()
{
    auto* bar = m_ExpSlider.Get();
    if (!bar)
    {
        return;
    }
    auto& go = bar->GetGameObject();
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    tweens.Kill(&go);
    go.GetTransform().SetLocalScale(glm::vec3(1.0f));
    tweens.Scale(&go, 1.08f, 0.08f)->SetLoops(2, engine::LoopType::Yoyo);
    if (m_barPending && ExpStar::InFlight() == 0)
    {
        m_barPending = false;
        SetExpBar();
    }
}

void MainPageView::GainInfoHander(float g)
{
    // A bought buff changes what the track pays (it follows the factor before this runs).
    SetIncomeText();
    if (g > 1.0f)
    {
        ShowBadge(GainBadge, "Income✖" + Shortest(TrackIncome::Instance().gainRawerd), kGainIcon);
    }
    else
    {
        RemoveBadge(GainBadge);
    }
}

void MainPageView::SpeedinfoHander(float s)
{
    SetIncomeText();
    if (s > 1.0f)
    {
        ShowBadge(SpeedBadge, "Speed✖" + Shortest(TrackIncome::Instance().runSpeed), kSpeedIcon);
    }
    else
    {
        RemoveBadge(SpeedBadge);
    }
}

void MainPageView::ShowBadge(int type, const std::string& caption, const std::string& icon)
{
    auto it = buffList.find(type);
    if (it == buffList.end() || !it->second)
    {
        engine::GameObject* grid = m_BuffGrid.Get();
        engine::GameObject* templ = m_BuffItem.Get();
        if (!grid || !templ)
        {
            return;
        }
        engine::GameObject* node = CloneEntry(templ, grid, "Buff" + std::to_string(type));
        auto* badge = node ? node->GetComponent<BuffItem>() : nullptr;
        if (!badge)
        {
            engine::GameObject::Destroy(node);
            return;
        }
        badge->buffID = type;
        it = buffList.insert_or_assign(type, engine::Ref<BuffItem>(badge)).first;
    }
    it->second->OnRest(caption, icon);
}

void MainPageView::RemoveBadge(int type)
{
    auto it = buffList.find(type);
    if (it == buffList.end())
    {
        return;
    }
    if (auto* badge = it->second.Get())
    {
        engine::GameObject::Destroy(&badge->GetGameObject());
    }
    buffList.erase(it);
}

void MainPageView::OnBuyCar(int level)
{
    using Shop::ShopInfoModel;
    int buyable = ShopInfoModel::BuyLevel(level);
    const CfgHeroAttributemain* row = ShopInfoModel::Hero(buyable);
    if (!row)
    {
        return;
    }
    if (auto* i = m_HeroImage.Get())
    {
        i->sprite = "Images/Hero_main/" + row->hero_pic;
    }
    auto& player = PlayerInfoModel::Instance();
    if (player.HeroPriceLength() == 0)
    {
        ShopInfoModel::Instance().CachePrice();
    }
    curPrice = Economy::Economy::Price(row->hero_name);
    heroName = row->hero_name;
    m_buyLevel = buyable;
    Core::AmountText::Show(m_BuyText.Get(), curPrice.Body());
    canBuyCar();
    if (auto* b = m_BuyButton.Get())
    {
        b->isPlayerSound = false;
    }
}

void MainPageView::PressPunch(engine::GameObject* button)
{
    if (!button)
    {
        return;
    }
    // Down to nine tenths and back: the finger feels the press whether or not the purchase goes through.
    auto& tweens = button->GetWorld().Get<engine::Tweens>();
    tweens.Kill(button);
    button->GetTransform().SetLocalScale(glm::vec3(1.0f));
    engine::Ref<engine::GameObject> ref(button);
    tweens.Scale(button, 0.9f, 0.06f)->OnComplete([ref] {
        if (ref)
        {
            ref->GetWorld().Get<engine::Tweens>().Scale(ref.Get(), 1.0f, 0.12f);
        }
    });
}

void MainPageView::BuyClick()
{
    PressPunch(m_BuyButton ? &m_BuyButton->GetGameObject() : nullptr);
    // The purchase raises the price change that brings curPrice up to date.
    MainPageModel::Instance().BuyHero(m_buyLevel);
}

void MainPageView::canBuyCar()
{
    if (auto* b = m_BuyButton.Get())
    {
        using Core::Utils::AlphasInt;
        b->SetEnable(PlayerInfoModel::Instance().RoleGoldAmount() >= curPrice);
    }
}

void MainPageView::OnChangePrice(Shop::ShopEvent& /*e*/)
{
    curPrice = Economy::Economy::Price(heroName);
    Core::AmountText::Show(m_BuyText.Get(), curPrice.Body());
    canBuyCar();
}

void MainPageView::OnGoldChange(const Core::Utils::AlphasInt& gold)
{
    canBuyCar();
    // The counter stays live under a window (laps go on paying); only its pulse waits for the page.
    if (auto* t = m_visible ? m_CoinText.Get() : nullptr)
    {
        engine::GameObject* node = &t->GetGameObject();
        auto& tweens = engine::World::Current().Get<engine::Tweens>();
        if (mPulse && mPulse->IsActive())
        {
            mPulse->Kill();
        }
        node->GetTransform().SetLocalScale(glm::vec3(1.0f));
        engine::Ref<engine::GameObject> keep(node);
        mPulse = tweens.Scale(node, 0.6f, 0.1f);
        mPulse->SetDisplayOnly().OnComplete([keep] {
            if (auto* n = keep.Get())
            {
                engine::World::Current().Get<engine::Tweens>().Scale(n, 1.0f, 0.1f);
            }
        });
    }
    double to = ApproximateAmount(gold);
    // Laps can pay faster than a step runs: a step still waiting takes the newer amount instead of
    // queueing behind it, so the counter never falls further and further behind the gold.
    if (!mScoreSequence.empty())
    {
        mScoreSequence.back().to = to;
        mScoreSequence.back().toText = gold.Body();
    }
    else
    {
        mScoreSequence.push_back({mOldScore, to, gold.Body()});
    }
    mOldScore = to;
    if (!mScoreTween || !mScoreTween->IsActive())
    {
        StartNextScore();
    }
}

void MainPageView::StartNextScore()
{
    if (mScoreSequence.empty())
    {
        mScoreTween.reset();
        return;
    }
    ScoreStep step = mScoreSequence.front();
    mScoreSequence.pop_front();
    // The counter runs through the amounts themselves, each shown as any amount is, so crossing
    // into the next unit never shows digits of one unit with the suffix of the other.
    auto progress = std::make_shared<float>(0.0f);
    auto& tweens = engine::World::Current().Get<engine::Tweens>();
    mScoreTween = tweens.To([progress] { return *progress; },
                            [this, progress, from = step.from, to = step.to](float t) {
                                *progress = t;
                                double shown = std::floor(from + (to - from) * static_cast<double>(t));
                                // Past what a double holds the counter just waits for the end.
                                if (std::isfinite(shown))
                                {
                                    Core::AmountText::Show(m_CoinText.Get(), WholeText(shown));
                                }
                            },
                            1.0f, 0.4f, this);
    mScoreTween->SetDisplayOnly().OnComplete([this, step] {
        // The last step lands on the exact amount, free of float rounding.
        Core::AmountText::Show(m_CoinText.Get(), step.toText);
        StartNextScore();
    });
}

void MainPageView::ShowSpeedTime()
{
    auto seconds = static_cast<int64_t>(PlayerInfoModel::Instance().RoleSpeedTime);
    if (auto t = Core::Utils::TimeUtils::GetRemainTime(seconds, true))
    {
        SetText(m_TimeText, *t);
    }
}

void MainPageView::OnSpeedBoost()
{
    SetShown(m_TimeText.Get(), true);
    SetShown(m_SpeedImage.Get(), false);
    ShowSpeedTime();
    SpeedinfoHander(TrackIncome::Instance().runSpeed);
    PlayBGM("BGSpeedUp");
}

void MainPageView::OnSpeedBoostEnded()
{
    SetShown(m_TimeText.Get(), false);
    SetShown(m_SpeedImage.Get(), true);
    SpeedinfoHander(TrackIncome::Instance().runSpeed);
    PlayBGM("BGSound");
}

void MainPageView::OnGainBoost()
{
    GainInfoHander(TrackIncome::Instance().gainRawerd);
}

void MainPageView::UnlockHeroHandler(int level)
{
    auto& model = MainPageModel::Instance();
    // A merge or a reward may skip levels: every level reached brings its buttons now, not only
    // the last one (buttons already shown are skipped).
    AddUnlockedButtons();
    OnBuyCar(level);
    // The drone starts the guide of its own level.
    auto steps = model.SystemUnlock(level);
    if (level != 5 && !steps.empty())
    {
        Guide::GuideEvent e(Guide::GuideEvent::START_UP);
        e.Data = std::move(steps);
        Core::EventBus::GetDispatcher().DispatchEvent(e);
    }
}

void MainPageView::PlayBGM(const std::string& name)
{
    Core::OVDebug::Log("播放音乐");
    if (m_bgmName == name)
    {
        return;
    }
    auto& audio = Core::AudioManager::Instance();
    if (auto* current = dynamic_cast<engine::AudioSource*>(Core::CommonObjects::BGM()))
    {
        audio.Stop(current);
    }
    m_bgmName = name;
    if (auto* source = audio.Play(name, 1.0f, true, "BGM"))
    {
        Core::CommonObjects::SetBGM(source);
    }
}

namespace {
MainPageView* PageOf(engine::GameObject& node)
{
    for (engine::GameObject* n = &node; n; n = n->Parent())
    {
        if (auto* v = n->GetComponent<MainPageView>())
        {
            return v;
        }
    }
    return nullptr;
}
} // namespace

void MainPageBinHover::OnPointerEnter(engine::ui::PointerEventData& /*e*/)
{
    if (auto* page = PageOf(GetGameObject()))
    {
        page->OnButtonEnter(&GetGameObject());
    }
}

void MainPageBinHover::OnPointerExit(engine::ui::PointerEventData& e)
{
    // A finger lifted over the bin has not left it: the sell rule still has to see it there.
    auto* rt = GetGameObject().GetComponent<engine::ui::RectTransform>();
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (rt && canvas && rt->WorldRect().Contains(canvas->ScreenToCanvas(e.position)))
    {
        return;
    }
    if (auto* page = PageOf(GetGameObject()))
    {
        page->OnButtonExit(&GetGameObject());
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
