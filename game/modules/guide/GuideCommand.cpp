/*
 * Runs one guide at a time: START_UP brings its rows, InitGuide shows a step by opening GuideView
 * with the matching row, and NEXT events ask for further steps. An empty m_GuideData means that no
 * guide runs; other guides that start meanwhile wait in m_pending. A step without a row ends the
 * guide and starts the one that has waited longest. The first guide's step is saved as it goes, so
 * it can be taken up again.
 */
#include "game/modules/guide/GuideCommand.h"

#include "engine/core/World.h"
#include "game/config/CfgGuideHelp.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/guide/GuideView.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Com::Orvane::Scripts::Module::Guide {

namespace {
// Kept in the World, so the static methods can reach the command that Execute put there.
struct RunningGuide
{
    GuideCommand* command = nullptr;
};
} // namespace

GuideCommand* GuideCommand::Running()
{
    auto* r = engine::World::Current().Find<RunningGuide>();
    return r ? r->command : nullptr;
}

void GuideCommand::HideGuides()
{
    auto* command = Running();
    if (!command || command->m_GuideData.empty())
    {
        return;
    }
    // The steps go, the saved flag stays: the board keeps the rules it has while the first guide is
    // not over.
    command->m_GuideData.clear();
    // Waiting guides are dropped too; otherwise the end of some later guide would bring them up.
    command->m_pending.clear();
    command->m_current = nullptr;
    GuideModel::SetIsGuide(false);
    GuideModel::SetIsDrag(false);
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<GuideView>()));
}

void GuideCommand::Execute(Core::IMessage& /*message*/)
{
    // The listeners and RunningGuide go on pointing to this command after Execute returns, so it
    // has to outlive the call.
    KeepAlive();
    engine::World::Current().Get<RunningGuide>().command = this;
    auto& bus = Core::EventBus::GetDispatcher();
    bus.AddEventListener<GuideEvent>(GuideEvent::START_UP,
                                     engine::Listen(this, &GuideCommand::SystemUnlockHandler));
    bus.AddEventListener<GuideEvent>(GuideEvent::NEXT,
                                     engine::Listen(this, &GuideCommand::SystemUnlockHandler));
}

void GuideCommand::SystemUnlockHandler(GuideEvent& e)
{
    if (e.Type() == GuideEvent::START_UP)
    {
        if (e.Data.empty())
        {
            return;
        }
        if (!m_GuideData.empty() && m_GuideData.front()->guide_id != e.Data.front()->guide_id)
        {
            // A level reached in the middle of a guide (the first guide's merges) waits for it to end.
            m_pending.push_back(e.Data);
            return;
        }
        // Reached when no guide runs, or when the running one is sent again and its rows are
        // replaced.
        m_GuideData = e.Data;
        // Other guides start at 1. A saved step of 0 or less is lifted to 1 as well.
        int step = 1;
        if (!m_GuideData.empty() && m_GuideData.front()->guide_id == GuideModel::FirstGuide)
        {
            // A player who left in the middle of the first guide goes on where they stopped.
            step = std::max(1, Core::GameDataManager::GetInt(FirstGuideStepKey, 1));
        }
        InitGuide(step);
        return;
    }
    // An event with GuideId 0 names no guide and moves whichever runs. While guide 2 runs, ids 0
    // and 2 pass and id 1 is dropped.
    if (e.GuideId != 0 && e.GuideId != GuideId())
    {
        // A trigger of a guide that is not on screen (the tutorial drone while another guide shows)
        // must not move the guide that is.
        Core::OVDebug::Log("GUIDE: step " + std::to_string(e.Step) + " of guide " +
                           std::to_string(e.GuideId) + " asked while guide " + std::to_string(GuideId()) +
                           " runs, ignored");
        return;
    }
    InitGuide(e.Step);
}

int GuideCommand::GuideId() const
{
    return m_GuideData.empty() ? 0 : m_GuideData.front()->guide_id;
}

// Returns 1 when the step was shown, and 0 when no guide runs or this one ended, even if a waiting
// guide has started in its place.
int GuideCommand::InitGuide(int step)
{
    if (m_GuideData.empty())
    {
        return 0;
    }
    Core::OVDebug::Log("========================>>>新手引导  执行步骤：" + std::to_string(step));
    const CfgGuideHelp* row = nullptr;
    auto& player = Player::PlayerInfoModel::Instance();
    for (const auto* r : m_GuideData)
    {
        // The flag is set on entering the last step, not on closing it, so a player who leaves
        // there is done with the first guide.
        if (r->guide_id == GuideModel::FirstGuide && step == GuideModel::FirstGuideLastStep)
        {
            player.SetIsFirstGuideOver(1);
        }
        if (!row && r->guide_step == step)
        {
            row = r;
        }
    }
    if (!m_GuideData.empty() && m_GuideData.front()->guide_id == GuideModel::FirstGuide)
    {
        // Saved before the row is checked, so a step past the end is stored too, and starting the
        // first guide again then ends it at once.
        Core::GameDataManager::SetInt(FirstGuideStepKey, step);
    }
    auto& bus = Core::EventBus::GetDispatcher();
    if (!row)
    {
        // The rows have to be cleared before the next START_UP below; otherwise the handler would
        // see a guide still running and put the waiting one back into m_pending.
        m_GuideData.clear();
        m_current = nullptr;
        GuideModel::SetIsGuide(false);
        GuideModel::SetIsDrag(false);
        bus.DispatchEvent(Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<GuideView>()));
        if (!m_pending.empty())
        {
            GuideEvent next(GuideEvent::START_UP);
            // Taken out of the queue before the handler runs, because a guide without a row for
            // its step ends at once and comes back here for the next in line.
            next.Data = std::move(m_pending.front());
            m_pending.erase(m_pending.begin());
            SystemUnlockHandler(next);
        }
        return 0;
    }
    m_current = row;
    auto data = std::make_shared<GuideViewData>();
    data->row = row;
    Core::ViewEvent open(Core::ViewEvent::OPEN, Core::ViewType::Of<GuideView>(), data,
                         std::function<void()>{});
    open.Enuma = Core::LayerEnum::Menu;
    bus.DispatchEvent(open);
    return 1;
}

} // namespace Com::Orvane::Scripts::Module::Guide
