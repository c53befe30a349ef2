#include "game/modules/reward/SpecialRewardDefinition.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/reward/SpecialRewardView.h"
#include "game/ui/Base.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>

namespace Com::Orvane::Scripts::Module::Reward {

SpecialRewardDefinition& SpecialRewardDefinition::Instance()
{
    return engine::World::Current().Get<SpecialRewardDefinition>();
}

void SpecialRewardDefinition::AddToRewardInfos(const RewardInfo& info)
{
    Core::OVDebug::Log("试图入栈 " + info.ToString());
    auto& queue = Instance().rewardInfos;
    // A second reward of a waiting type gets no banner of its own, though its grant is unaffected.
    // The entry on show has left the queue, so its type may be queued again meanwhile.
    if (std::any_of(queue.begin(), queue.end(),
                    [&](const RewardInfo& r) { return r.rewardType == info.rewardType; }))
    {
        return;
    }
    // Changes go into a copy, so the caller's info keeps its own picture. Types without a case
    // below, such as GainTime, keep the picture they came with.
    RewardInfo entry = info;
    switch (entry.rewardType)
    {
    case RewardType::Box:
        entry.imgSrc = "Images/SpecialReward_main/SpecialReward_Box";
        break;
    case RewardType::SpeedUp:
        entry.imgSrc = "Images/SpecialReward_main/SpeedUp_06";
        break;
    case RewardType::OnlineRevenue:
        entry.imgSrc = "Images/SpecialReward_main/SpecialReward_5Multiple";
        break;
    default:
        break;
    }
    queue.push_back(std::move(entry));
}

std::optional<RewardInfo> SpecialRewardDefinition::Remove()
{
    auto& queue = Instance().rewardInfos;
    if (queue.empty())
    {
        return std::nullopt;
    }
    // Moved out before pop_front, which destroys the slot.
    RewardInfo first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void SpecialRewardDefinition::OpenNextSpecialRewardView()
{
    auto& self = Instance();
    // Over a counted window it would cover its title and close button: the entry waits for the
    // main page's all-windows-closed hook.
    if (self.showing || self.rewardInfos.empty() || Core::Base::OpenViewNum() > 0)
    {
        return;
    }
    auto next = Remove();
    // Under the windows' layers, so one opened while the banner shows sits over it.
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(
        Core::ViewEvent::OPEN, Core::ViewType::Of<SpecialRewardView>(), Core::LayerEnum::MainWindow));
    if (self.SetSpecialRewardView)
    {
        self.showing = *next;
        self.SetSpecialRewardView(*next);
    }
    else
    {
        // No banner could open (no template): the entry is dropped with a line rather than kept forever.
        Core::OVDebug::Error("SPECIALREWARD: no banner to show " + next->ToString());
    }
}

nlohmann::json SpecialRewardDefinition::State()
{
    auto& self = Instance();
    nlohmann::json queued = nlohmann::json::array();
    for (const auto& r : self.rewardInfos)
    {
        queued.push_back(RewardTypeName(r.rewardType));
    }
    return {{"queued", queued},
            {"showing", self.showing ? nlohmann::json(RewardTypeName(self.showing->rewardType)) : nullptr}};
}

} // namespace Com::Orvane::Scripts::Module::Reward
