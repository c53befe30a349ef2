#pragma once
// The top bar's experience bar: the part of the level reached, held back while a merge's stars fly
// in, with a bump as each one lands.

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageView;

class MainPageExpBar
{
  public:
    explicit MainPageExpBar(MainPageView& page) : m_page(page) {}

    void SetExpBar();
    // The bar shows a merge's experience when its stars have flown in.
    void OnStarsLaunched(int count);
    void OnStarArrived();

  private:
    MainPageView& m_page;
    // The bar's value before its last change, and whether a change waits for stars in flight.
    float m_barBefore = 0.0f;
    bool m_barPending = false;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
