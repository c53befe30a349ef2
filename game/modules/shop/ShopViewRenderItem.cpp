/*
 * Fills one cell of the shop's grid from a row of the vehicle table or the equipment table and
 * carries out its purchase. OnCreate finds the widgets once; OnSetData then works out which table
 * the row is from, sets the one matching row pointer and lets SetHero or SetEquip lay the cell
 * out. The click handler reads the same two pointers to choose the purchase. A vehicle is bought
 * through an event whose answer comes back inside the event, while equipment is paid for here,
 * after which the whole grid is bound again.
 */
#include "game/modules/shop/ShopViewRenderItem.h"
#include "game/core/LanguageManager.h"
#include "game/ui/AmountText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BoardModel.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgEquipmentInfomain.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/economy/Economy.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/shop/ShopModel.h"
#include "game/numbers/AlphasInt.h"
#include "game/numbers/MeasureUtils.h"
#include "game/platform/PurchaseInterstitial.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"

#include <cmath>
#include <cstdio>

namespace Com::Orvane::Scripts::Module::Shop {

using Core::Utils::AlphasInt;
using Core::Utils::MeasureUtils;
using Player::PlayerInfoModel;

namespace {

constexpr const char* kBlueButton = "Images/Button/BlueBtn";

// 100 x a fraction of the tables, as few digits as it needs: 0.05 reads "5", 0.025 "2.5".
std::string Percent(float fraction)
{
    // Rounding to a thousandth of a percent removes the float's error: 0.05f times 100,000 is
    // slightly off 5,000, rounds to 5,000 and gives 5.0.
    double v = std::round(static_cast<double>(fraction) * 100000.0) / 1000.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // The zeros go before the point: "5.000" becomes "5." here and "5" below. The point ends the
    // loop, so "10.000" keeps the zero of its ten.
    while (!s.empty() && s.back() == '0')
    {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.')
    {
        s.pop_back();
    }
    return s;
}

void Show(engine::Component* c, bool shown)
{
    if (c)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void Text(engine::Ref<Core::OVText>& t, const std::string& value)
{
    if (auto* text = t.Get())
    {
        text->SetText(value);
    }
}

// The picture on the cell's left half, clear of the buy button and the texts on the right.
constexpr float kPictureX = -165.0f;
constexpr float kPictureY = -20.0f;

void Place(engine::Component* c, float x, float y)
{
    if (c)
    {
        engine::ui::RectTransform::Of(&c->GetGameObject())->anchoredPosition = {x, y};
    }
}

void Sprite(engine::ui::Image* image, const std::string& sprite)
{
    if (image)
    {
        image->sprite = sprite;
    }
}

// The picture belongs to an Image on the button's own object; a button without one hands Sprite a
// null, which it skips.
void ButtonSprite(Core::OVButton* button, const std::string& sprite)
{
    if (button)
    {
        Sprite(button->GetGameObject().GetComponent<engine::ui::Image>(), sprite);
    }
}

// A missing node or component gives an empty reference instead of an error, which is why the code
// below tests each widget before using it.
template <typename T> engine::Ref<T> Find(engine::GameObject& root, const char* path)
{
    engine::GameObject* node = root.FindChild(path);
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

} // namespace

void ShopViewRenderItem::OnCreate()
{
    auto& go = GetGameObject();
    Lock = Find<Core::OVText>(go, "Lock");
    ButtonLock = Find<Core::OVText>(go, "BuyButton/ButtonLock");
    DiscountCount = Find<Core::OVText>(go, "Discount/DiscountCount");
    HeroNameText = Find<Core::OVText>(go, "HeroNameText");
    EarningsText = Find<Core::OVText>(go, "EarningsText");
    BuyNumText = Find<Core::OVText>(go, "BuyButton/BuyNumText");
    EquipEarningsText = Find<Core::OVText>(go, "EquipEarningsText");
    UnlockButton = Find<engine::ui::Image>(go, "UnlockButton");
    Discount = Find<engine::ui::Image>(go, "Discount");
    HeroPictureImage = Find<engine::ui::Image>(go, "HeroPictureImage");
    BuyIconImage = Find<engine::ui::Image>(go, "BuyButton/BuyIconImage");
    BuyButton = Find<Core::OVButton>(go, "BuyButton");
    if (auto* b = BuyButton.Get())
    {
        // The row is looked up at the click, not when the handler is set, so one handler serves
        // the cell through all its rebinds. With neither pointer set, a click does nothing.
        b->SetOnClickFunc([this] {
            if (m_hero)
            {
                OnBuyHero();
            }
            else if (m_equip)
            {
                OnBuyEquip();
            }
        });
    }
}

void ShopViewRenderItem::OnEnable()
{
    // Prices and states may have changed while the cell was hidden.
    if (_data)
    {
        // The argument is the member itself, so inside OnSetData `data` and `_data` are one
        // object. Clearing `_data` there before reading `data` would lose the row.
        OnSetData(_data);
    }
}

bool ShopViewRenderItem::canBuy(unsigned type, int level)
{
    return Economy::Purchase::CanPay(level, Economy::CurrencyOf(type));
}

void ShopViewRenderItem::OnSetData(const Core::GridItem& data)
{
    _data = data;
    // Both pointers are cleared before the test for empty data, so an emptied cell cannot buy the
    // row it held before.
    m_hero = nullptr;
    m_equip = nullptr;
    if (!data)
    {
        return;
    }
    // The two lists hold rows of two tables; the vehicle list says which one this is.
    if (ShopModel::Instance().mainHeroData->Contains(data))
    {
        // The cast checks nothing by itself; it relies on the Contains test above.
        m_hero = static_cast<const CfgHeroAttributemain*>(data.get());
        SetHero(*m_hero);
    }
    else
    {
        // Whatever is not in the vehicle list is taken for an equipment row, so a third kind of
        // row would need a test of its own before this cast.
        m_equip = static_cast<const CfgEquipmentInfomain*>(data.get());
        SetEquip(*m_equip);
    }
}

void ShopViewRenderItem::SetHero(const CfgHeroAttributemain& r)
{
    auto& player = PlayerInfoModel::Instance();
    // The cell may have held another row, so the shared widgets are first shown or hidden afresh;
    // the cases below then switch on what they need.
    Show(Lock.Get(), false);
    Show(EquipEarningsText.Get(), false);
    Show(EarningsText.Get(), true);
    Show(BuyIconImage.Get(), true);
    Show(UnlockButton.Get(), false);
    Show(Discount.Get(), false);
    if (auto* b = BuyButton.Get())
    {
        b->SetEnable(true);
    }
    Text(HeroNameText, Core::LanguageManager::Instance().TableText(r.hero_name));
    std::string picture = "Images/Hero_main/" + r.hero_pic;
    Sprite(HeroPictureImage.Get(), picture);
    Sprite(UnlockButton.Get(), picture);
    if (auto* p = HeroPictureImage.Get())
    {
        // White shows the picture in its own colours. It has to be set each time because the far
        // locked case below paints it black.
        p->color = {1, 1, 1, 1};
    }
    Core::AmountText::Show(EarningsText.Get(),
                           ShopModel::TableAmount(r.profit_per_sec, r.profit_per_sec_unit), "",
                           Core::LanguageManager::Instance().Text("per_second", "/s"));
    Text(ButtonLock, "");

    const auto* u = ShopInfoModel::Hero(player.RoleUnlockHero());
    // Two limits split the vehicles. With C at 10 and D at 12, ids up to 10 cost coins, 11 and 12
    // cost diamonds, and 13 onwards are locked. Without a row for the unlock level both limits are
    // 0, and id 1 is already locked.
    int C = u ? u->can_buy_hero_level : 0;
    int D = u ? u->diamond_buy_level : 0;
    if (r.id <= C)
    {
        // The currency and the id must be stored before RefreshAffordable, which reads them to ask
        // for the price. The value 0 stands for coins and 1 for diamonds.
        moneyType = 0;
        heroId = r.id;
        Core::AmountText::Show(BuyNumText.Get(), Economy::Economy::Price(r.hero_name).Body());
        ButtonSprite(BuyButton.Get(), kBlueButton);
        Sprite(BuyIconImage.Get(), "Images/Common/gold_03");
        Place(BuyIconImage.Get(), -110, 6);
        int L = player.RoleDiscountLevel();
        // Discount level 0 has no row to look up, so the badge stays hidden; a row with 0.05 shows
        // "5%".
        if (const auto* d = L > 0 ? ShopModel::DiscountRow(L) : nullptr)
        {
            Show(Discount.Get(), true);
            Text(DiscountCount, Percent(d->equip_value) + "%");
        }
        RefreshAffordable();
    }
    else if (r.id <= D)
    {
        moneyType = 1;
        heroId = r.id;
        Text(BuyNumText, std::to_string(r.hero_price_diamond));
        Sprite(BuyIconImage.Get(), "Images/Common/diamonds");
        Place(BuyIconImage.Get(), -110, 6);
        ButtonSprite(BuyButton.Get(), kBlueButton);
        RefreshAffordable();
    }
    else
    {
        heroId = r.id;
        Sprite(BuyIconImage.Get(), "Images/Activity_main/Activity_32");
        ButtonSprite(BuyButton.Get(), "Images/Button/Button31");
        Show(UnlockButton.Get(), true);
        if (auto* b = BuyButton.Get())
        {
            b->SetEnable(false);
        }
        Text(BuyNumText, "");
        // The next two locked vehicles still show their name and level number. With D at 12 those
        // are 13 and 14; from 15 on the name is masked and the picture turns black.
        if (r.id > D + 2)
        {
            Show(Lock.Get(), true);
            Text(ButtonLock, "?");
            Text(HeroNameText, "??????");
            if (auto* p = HeroPictureImage.Get())
            {
                p->color = {0, 0, 0, 1};
            }
            Place(BuyIconImage.Get(), -110, 0);
        }
        else
        {
            Text(ButtonLock, std::to_string(r.id));
            Place(BuyIconImage.Get(), -110, 6);
        }
    }
    Place(HeroNameText.Get(), 12, 175);
    Place(HeroPictureImage.Get(), kPictureX, kPictureY);
    if (auto* p = HeroPictureImage.Get())
    {
        // SetEquip gives the same picture a square size, so each layout has to set its own.
        engine::ui::RectTransform::Of(&p->GetGameObject())->sizeDelta = {470, 306};
    }
}

// Works from the stored currency and id, so it can run again after a purchase without laying out
// the cell anew.
void ShopViewRenderItem::RefreshAffordable()
{
    if (auto* b = BuyButton.Get())
    {
        b->SetEnable(canBuy(moneyType, heroId));
    }
}

void ShopViewRenderItem::OnBuyHero()
{
    // Only the click handler calls this, after testing m_hero, so the pointer is not tested again.
    const CfgHeroAttributemain& r = *m_hero;
    auto& purchases = Core::PurchaseInterstitial::Instance();
    // A new vehicle needs a free place, so this is checked before the purchase event goes out and
    // any money can move.
    if (BoardModel::Instance().freePark.empty())
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_parking"));
        return;
    }
    // The board pays through the economy; the button may still be lit from before the money changed.
    ShopEvent e(ShopEvent::BUYHERO);
    e.Level = r.id;
    e.MoneyType = moneyType;
    e.DropType = 1;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
    // The board's answer is read from the event as soon as the dispatch returns. A refusal leaves
    // the purchase count alone and only sets the button to match the money.
    if (e.Refused != Economy::Refusal::None)
    {
        RefreshAffordable();
        return;
    }
    purchases.SetBuyTimes(purchases.BuyTimes() + 1);
    if (moneyType == 0)
    {
        // The coin price is asked for again because the purchase may have changed it; the diamond
        // price is a plain number of the table row and stays.
        Core::AmountText::Show(BuyNumText.Get(), Economy::Economy::Price(r.hero_name).Body());
    }
    RefreshAffordable();
}

void ShopViewRenderItem::SetEquip(const CfgEquipmentInfomain& e)
{
    auto& player = PlayerInfoModel::Instance();
    int R = player.RoleRunwayLevel();
    int S = player.RoleDiscountLevel();
    Show(Discount.Get(), false);
    Show(UnlockButton.Get(), false);
    Show(Lock.Get(), false);
    Show(EquipEarningsText.Get(), true);
    Show(EarningsText.Get(), false);
    Text(ButtonLock, "");
    if (auto* p = HeroPictureImage.Get())
    {
        p->color = {1, 1, 1, 1};
    }
    auto* b = BuyButton.Get();
    if (b)
    {
        b->SetEnable(true);
    }
    // Each equipment type has its own level, and levels are bought one after another. With `have`
    // at 3, an unowned row of level 4 gets a price and one of level 5 is locked.
    int have = e.equip_type == 1 ? R : S;
    if (ShopModel::IsOwned(e))
    {
        if (b)
        {
            b->SetEnable(false);
        }
        ButtonSprite(b, "Images/Button/Button_12");
        Text(BuyNumText, "<color=#FFC700FF><size=50>Pocession</size></color>");
        Place(BuyNumText.Get(), 10, 10);
        Show(BuyIconImage.Get(), false);
    }
    else if (e.equip_level - have == 1)
    {
        // Unlike a vehicle's button, this one stays lit when the currency is short; OnBuyEquip
        // tests the money and shows an alert.
        ButtonSprite(b, kBlueButton);
        Core::AmountText::Show(BuyNumText.Get(), ShopModel::TableAmount(e.equip_price, e.equip_price_unit));
        // The owned case shifts this text, so the priced case has to move it back to the centre.
        Place(BuyNumText.Get(), 0, 0);
        Show(BuyIconImage.Get(), true);
        // Equipment is paid in currency: its price shows the currency counter's icon.
        Sprite(BuyIconImage.Get(), "Images/Common/currency");
        Place(BuyIconImage.Get(), -96, 6);
    }
    else
    {
        if (b)
        {
            b->SetEnable(false);
        }
        ButtonSprite(b, "Images/Button/LockButton");
        Text(BuyNumText, "");
        Show(BuyIconImage.Get(), false);
        Sprite(BuyIconImage.Get(), "Images/Activity_main/Activity_32");
        Place(BuyIconImage.Get(), 0, 0);
    }
    Text(HeroNameText, Core::LanguageManager::Instance().TableText(e.equip_name));
    Place(HeroNameText.Get(), 20, 149);
    Place(HeroPictureImage.Get(), kPictureX, kPictureY);
    if (auto* p = HeroPictureImage.Get())
    {
        engine::ui::RectTransform::Of(&p->GetGameObject())->sizeDelta = {260, 260};
    }
    if (e.equip_type == 1)
    {
        Text(EquipEarningsText,
             Core::LanguageManager::Instance().Fill("equip_runway_effect", "All kart gains increase by {}%",
                                                    {Percent(e.equip_value)}));
        // The picture number is the row's id behind a fixed 0: id 3 gives Equip_Card_03.
        Sprite(HeroPictureImage.Get(), "Images/Equipment_main/Equip_Card_0" + std::to_string(e.id));
    }
    else
    {
        // These pictures are numbered from 1 while the ids run ten higher: id 11 gives
        // Equip_run_01.
        Sprite(HeroPictureImage.Get(), "Images/Equipment_main/Equip_run_0" + std::to_string(e.id - 10));
        Text(EquipEarningsText, Core::LanguageManager::Instance().Fill("equip_discount_effect",
                                                                       "All kart prices are reduced by {}%",
                                                                       {Percent(e.equip_value)}));
    }
}

void ShopViewRenderItem::OnBuyEquip()
{
    const CfgEquipmentInfomain& e = *m_equip;
    auto& player = PlayerInfoModel::Instance();
    int64_t price = ShopModel::EquipPrice(e);
    // The button does not follow the money, so the test is made here. A price equal to the
    // currency held can still be paid.
    if (price > player.RoleCurrency())
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_currency"));
        return;
    }
    auto& model = ShopModel::Instance();
    // The stored level must be below the row's, so a level already reached is neither set nor
    // charged a second time.
    if (e.equip_type == 1 && player.RoleRunwayLevel() < e.equip_level)
    {
        player.SetRoleRunwayLevel(e.equip_level);
        player.SetRoleCurrency(player.RoleCurrency() - price);
    }
    else if (e.equip_type == 2 && player.RoleDiscountLevel() < e.equip_level)
    {
        player.SetRoleDiscountLevel(e.equip_level);
        player.SetRoleCurrency(player.RoleCurrency() - price);
        ShopInfoModel::discount(e.equip_value);
    }
    auto& purchases = Core::PurchaseInterstitial::Instance();
    purchases.SetBuyTimes(purchases.BuyTimes() + 1);
    // This comes before the rebind, so the grid receives the equipment list as it stands after the
    // purchase.
    model.InitData();
    // Rebinding the grid rebuilds this very cell: nothing of it is touched after this line.
    if (m_owner)
    {
        m_owner->SetDataList(model.mainEquipInfo);
    }
}

} // namespace Com::Orvane::Scripts::Module::Shop
