/*
 * Passes a reward target on to the function the page has bound on the current World's instance.
 */
#include "game/modules/reward/RewardPageDefinition.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::Reward {

RewardPageDefinition& RewardPageDefinition::Instance()
{
    return engine::World::Current().Get<RewardPageDefinition>();
}

void RewardPageDefinition::SetRewardTarget(RewardType type, int num, int imageType, Callback callback)
{
    // With nothing bound, the callback is dropped too and does not run.
    if (setRewardTargetFunc)
    {
        setRewardTargetFunc(type, num, imageType, std::move(callback));
    }
}

} // namespace Com::Orvane::Scripts::Module::Reward
