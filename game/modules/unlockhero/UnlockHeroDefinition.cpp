#include "game/modules/unlockhero/UnlockHeroDefinition.h"

#include "engine/core/World.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/unlockhero/UnlockHeroView.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/Base.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::UnlockHero {

namespace {
bool GuideHoldsScreen()
{
    if (Guide::GuideModel::IsGuide())
    {
        return true;
    }
    auto* guide = Guide::GuideCommand::Running();
    return guide && !guide->GuideData().empty();
}

// A window other than the celebration itself is open over the main page: a guide's last tap opens
// the window it taught (the speed-up after "tap Speed"), and the celebration must not pop up over it
// at that very moment. An open celebration moves on to the new level instead.
bool WindowOpen()
{
    auto* manager = Core::BasicViewManager::Instance();
    auto* view =
        manager ? dynamic_cast<UnlockHeroView*>(manager->FindView(UnlockHeroView::FullName)) : nullptr;
    return Core::Base::OpenViewNum() > (view && view->IsActive ? 1 : 0);
}
} // namespace

UnlockHeroDefinition& UnlockHeroDefinition::Instance()
{
    return engine::World::Current().Get<UnlockHeroDefinition>();
}

void UnlockHeroDefinition::Init()
{
    currHeroLevel = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    if (m_inited)
    {
        return;
    }
    m_inited = true;
    Player::PlayerInfoEvent::Instance().OnRoleUnlockHeroInput(
        engine::Listener<int>::Tagged(this, "unlock", [this](int level) { OnHeroUnlock(level); }));
}

void UnlockHeroDefinition::OnHeroUnlock(int level)
{
    if (currHeroLevel >= level)
    {
        return;
    }
    currHeroLevel = level;
    m_pending = level;
    ShowWhenFree();
}

void UnlockHeroDefinition::ShowWhenFree()
{
    if (m_waiting)
    {
        return;
    }
    m_waiting = true;
    // Looked at from the next frame on: the level's own guide (started by the same change) has had its
    // say by then, and a guide that ends lets the celebration show on the frame after.
    engine::World::Current().GetTimers().Invoke(
        nullptr,
        [this] {
            m_waiting = false;
            if (m_pending == 0)
            {
                return;
            }
            if (GuideHoldsScreen())
            {
                m_afterGuide = true;
                ShowWhenFree();
                return;
            }
            if (m_afterGuide && WindowOpen())
            {
                ShowWhenFree();
                return;
            }
            int level = m_pending;
            m_pending = 0;
            m_afterGuide = false;
            Open(level);
        },
        0.0f);
}

void UnlockHeroDefinition::Open(int level)
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<UnlockHeroView>(), Core::LayerEnum::PopUp));
    if (HeroUnlockFunc)
    {
        HeroUnlockFunc(level);
    }
}

} // namespace Com::Orvane::Scripts::Module::UnlockHero
