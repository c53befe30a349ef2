/*
 * Puts the stored avatar on the image as soon as the node is enabled, then lets each later choice
 * arrive through the same OnAvatar, which looks up the sprite for the avatar number.
 */
#include "game/modules/informationpage/PlayerAvatarImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

using Player::PlayerInfoModel;

void PlayerAvatarImage::OnEnable()
{
    OnAvatar(PlayerInfoModel::Instance().RoleAvatar());
    Player::PlayerInfoEvent::Instance().OnRoleAvatarInput(engine::Listen(this, &PlayerAvatarImage::OnAvatar));
}

void PlayerAvatarImage::OnDisable()
{
    Player::PlayerInfoDefinition::Instance().c_RoleAvatar -=
        engine::Listen(this, &PlayerAvatarImage::OnAvatar);
}

void PlayerAvatarImage::OnAvatar(int avatar)
{
    // A node without an Image component is left as it is.
    if (auto* image = GetGameObject().GetComponent<engine::ui::Image>())
    {
        image->sprite = PlayerInfoModel::AvatarImage(avatar);
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
