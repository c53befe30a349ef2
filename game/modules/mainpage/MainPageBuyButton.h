#pragma once
// The main page's buy button: the vehicle it sells (eight levels below the best unlocked), its
// picture and price, greyed while the coins fall short, and the press that buys.
#include "game/numbers/AlphasInt.h"

#include <string>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Scripts::Module::Shop {
class ShopEvent;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageView;

class MainPageBuyButton
{
  public:
    explicit MainPageBuyButton(MainPageView& page) : m_page(page) {}

    // Sets the button's presses; called once the page's fields are bound.
    void Created();
    // Shows the vehicle the player buys with `level` as the best unlocked.
    void OnBuyCar(int level);
    void BuyClick();
    static void PressPunch(engine::GameObject* button);
    void canBuyCar();
    void OnChangePrice(Shop::ShopEvent& e);

    Core::Utils::AlphasInt curPrice;
    std::string heroName;

  private:
    MainPageView& m_page;
    int m_buyLevel = 1;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
