/*
 * Keeps the text on this node equal to the player's gold while the component is enabled.
 */
#include "game/ui/CoinCounter.h"

#include "engine/scene/GameObject.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Core {

using Scripts::Module::Player::PlayerInfoDefinition;
using Scripts::Module::Player::PlayerInfoModel;

void CoinCounter::OnEnable()
{
    // Drawn once directly, so the text is right before any change arrives.
    Show(PlayerInfoModel::Instance().RoleGoldAmount());
    PlayerInfoDefinition::Instance().c_RoleGold += engine::Listen(this, &CoinCounter::Show);
}

void CoinCounter::OnDisable()
{
    // This builds a second listener, so removal relies on it comparing equal to the one added in
    // OnEnable.
    PlayerInfoDefinition::Instance().c_RoleGold -= engine::Listen(this, &CoinCounter::Show);
}

void CoinCounter::Show(const Utils::AlphasInt& gold)
{
    AmountText::Show(GetGameObject().GetComponent<OVText>(), gold.Body());
}

} // namespace Com::Orvane::Core
