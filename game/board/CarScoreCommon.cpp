/*
 * Pays a lap when a vehicle with hero data enters the trigger: TrackIncome books the payment, a
 * sound plays and the amount appears as text at the trigger's position. One burst effect is made
 * hidden at wake-up and replayed for each payment.
 */
#include "game/board/CarScoreCommon.h"

#include "game/board/LapPayText.h"
#include "game/numbers/MeasureUtils.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/board/CarRoadController.h"
#include "game/board/OVEffect.h"
#include "game/board/TrackIncome.h"
#include "game/ui/AudioManager.h"

using Com::Orvane::Core::AudioManager;
using Com::Orvane::Core::Utils::MeasureUtils;

void CarScoreCommon::Awake()
{
    if (auto* burst = OVEffect::CreateOVEffect("Effect-zhongdianjinbi", &GetGameObject()))
    {
        burst->SetActive(false);
        effect = burst;
    }
}

void CarScoreCommon::OnTriggerEnter(engine::Collider& other)
{
    // Only track vehicles pay; parked ones and anything else pass through.
    auto* car = other.GetGameObject().GetComponent<CarRoadController>();
    if (!car || !car->heroData)
    {
        return;
    }
    auto& income = TrackIncome::Instance();
    auto paid = income.PayLap(*car->heroData);
    AudioManager::Instance().Play("ScoreGold");
    LapPayText::Show("+" + MeasureUtils::ShowAmount(paid.Body()), GetTransform().Position());
    if (effect)
    {
        // Switching off first restarts the burst when a second car arrives while it is still
        // active.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}
