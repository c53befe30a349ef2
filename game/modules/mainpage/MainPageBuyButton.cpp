/*
 * Runs the buy button: the hero on offer, its price, whether it is greyed, and the press. OnBuyCar
 * picks the offer from the best unlocked level and fills curPrice, heroName and m_buyLevel.
 * BuyClick later buys m_buyLevel, while OnChangePrice asks the price of heroName afresh. Both
 * price paths end in canBuyCar, which compares the player's gold with curPrice, so curPrice has to
 * be set first.
 */
#include "game/modules/mainpage/MainPageBuyButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/ShopEvent.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/economy/Economy.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::MainPage {

using Player::PlayerInfoModel;

void MainPageBuyButton::Created()
{
    if (auto* b = m_page.m_BuyButton.Get())
    {
        b->isPlayerSound = false;
        b->SetOnClickFunc([this] { BuyClick(); });
        // Greyed while the coins fall short; a press still says why.
        b->SetOnDisabledClickFunc([this] { BuyClick(); });
    }
}

void MainPageBuyButton::OnBuyCar(int level)
{
    using Shop::ShopInfoModel;
    int buyable = ShopInfoModel::BuyLevel(level);
    const CfgHeroAttributemain* row = ShopInfoModel::Hero(buyable);
    // Nothing has changed yet at this point, so a level without a row leaves the earlier offer's
    // picture, price and purchase level matching each other.
    if (!row)
    {
        return;
    }
    if (auto* i = m_page.m_HeroImage.Get())
    {
        i->sprite = "Images/Hero_main/" + row->hero_pic;
    }
    auto& player = PlayerInfoModel::Instance();
    // The prices are cached before Price is asked below, and only while the player holds none.
    if (player.HeroPriceLength() == 0)
    {
        ShopInfoModel::Instance().CachePrice();
    }
    curPrice = Economy::Economy::Price(row->hero_name);
    heroName = row->hero_name;
    m_buyLevel = buyable;
    Core::AmountText::Show(m_page.m_BuyText.Get(), curPrice.Body());
    canBuyCar();
    if (auto* b = m_page.m_BuyButton.Get())
    {
        b->isPlayerSound = false;
    }
}

void MainPageBuyButton::PressPunch(engine::GameObject* button)
{
    if (!button)
    {
        return;
    }
    // Down to nine tenths and back: the finger feels the press whether or not the purchase goes through.
    auto& tweens = button->GetWorld().Get<engine::Tweens>();
    // A second press within the 0.18 s of the punch would otherwise start from a half-shrunk node.
    // Killing the running tween and going back to size 1 gives every press the same motion.
    tweens.Kill(button);
    button->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The callback holds a Ref and tests it, because the button may be gone by the time the first
    // tween ends.
    engine::Ref<engine::GameObject> ref(button);
    tweens.Scale(button, 0.9f, 0.06f)->OnComplete([ref] {
        if (ref)
        {
            ref->GetWorld().Get<engine::Tweens>().Scale(ref.Get(), 1.0f, 0.12f);
        }
    });
}

void MainPageBuyButton::BuyClick()
{
    PressPunch(m_page.m_BuyButton ? &m_page.m_BuyButton->GetGameObject() : nullptr);
    // The purchase raises the price change that brings curPrice up to date.
    MainPageModel::Instance().BuyHero(m_buyLevel);
}

void MainPageBuyButton::canBuyCar()
{
    if (auto* b = m_page.m_BuyButton.Get())
    {
        using Core::Utils::AlphasInt;
        // Having exactly the price is enough: 100 gold against a price of 100 leaves the button
        // enabled. Greying does not block the press, since Created also binds BuyClick to the
        // disabled click.
        b->SetEnable(PlayerInfoModel::Instance().RoleGoldAmount() >= curPrice);
    }
}

void MainPageBuyButton::OnChangePrice(Shop::ShopEvent& /*e*/)
{
    curPrice = Economy::Economy::Price(heroName);
    Core::AmountText::Show(m_page.m_BuyText.Get(), curPrice.Body());
    canBuyCar();
}

} // namespace Com::Orvane::Scripts::Module::MainPage
