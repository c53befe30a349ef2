/*
 * Acts on the value it is given, not on the step from the last one: setting 40 twice asks twice,
 * and a jump from 19 to 21 asks for none.
 */
#include "game/platform/PurchaseInterstitial.h"

#include "engine/core/World.h"
#include "game/platform/MobileAdManager.h"

namespace Com::Orvane::Core {

PurchaseInterstitial& PurchaseInterstitial::Instance()
{
    return engine::World::Current().Get<PurchaseInterstitial>();
}

void PurchaseInterstitial::SetBuyTimes(int v)
{
    m_BuyTimes = v;
    if (v >= 20 && v % 20 == 0)
    {
        ++interstitialRequests;
        if (auto* ads = MobileAdManager::Instance())
        {
            ads->ShowInterstitialAd({});
        }
    }
}

} // namespace Com::Orvane::Core
