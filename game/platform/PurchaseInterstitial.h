#pragma once
// The purchases of this run, counted for the advertisements: every 20th asks for an interstitial.
// Every way to buy counts here (the buy button, the shop's vehicles and equipment), so it sits
// below the modules that sell.

namespace Com::Orvane::Core {

class PurchaseInterstitial
{
  public:
    static PurchaseInterstitial& Instance();

    int BuyTimes() const { return m_BuyTimes; }
    // Every 20th purchase of the run asks for an interstitial ad.
    void SetBuyTimes(int v);
    // Interstitials asked for by the purchase count in this run.
    int interstitialRequests = 0;

  private:
    int m_BuyTimes = 0;
};

} // namespace Com::Orvane::Core
