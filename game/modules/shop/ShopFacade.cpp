#include "game/modules/shop/ShopFacade.h"

#include "engine/core/World.h"
#include "game/core/ETimer.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/modules/shop/ShopModel.h"
#include "game/persistence/NetTime.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/ShopInfoModel.h"

namespace Com::Orvane::Scripts::Module::Shop {

ShopFacade& ShopFacade::Instance()
{
    return engine::World::Current().Get<ShopFacade>();
}

void ShopFacade::StartUp()
{
    if (m_started)
    {
        return;
    }
    m_started = true;
    RegisterCommand(ShopCommandName, Core::CommandType::Of<ShopCommand>(ShopCommandName));
    shopInfo = &ShopInfoModel::Instance();
    Core::ETimer::InvokeRepeating([] { ShopFacade::Instance().OnLoopFunc(); }, 0.0f, 1.0f);
    currUnlockHero = Player::PlayerInfoModel::Instance().RoleUnlockHero();
    Player::PlayerInfoEvent::Instance().OnRoleUnlockHeroInput(
        engine::Listener<int>::Tagged(this, "unlock", [this](int level) { OnUnlockHero(level); }));
}

void ShopFacade::OnLoopFunc()
{
    auto& info = ShopInfoModel::Instance();
    if (!info.ShopInfoAllowFreeBuy())
    {
        // One free purchase a game-clock day: a new calendar day since the last one restores it.
        auto last = engine::DateTime::FromTicks(info.ShopInfoLastFreeBuyTime());
        if (Core::NetTime::Now().Date() > last.Date())
        {
            info.SetShopInfoAllowFreeBuy(true);
        }
    }
    // A waiting free purchase with no vehicle to give at this level does not light the point.
    bool lit = ShopModel::HasFreeBuy() || info.ShopInfoUnlockHero();
    RedPoint::RedPointDefinition::Instance().SetRedPointActive("ShopButton", lit, "New!");
}

void ShopFacade::OnUnlockHero(int level)
{
    if (level > currUnlockHero)
    {
        currUnlockHero = level;
        ShopInfoModel::Instance().SetShopInfoUnlockHero(true);
    }
}

} // namespace Com::Orvane::Scripts::Module::Shop
