/*
 * Asks the model for new mail and copies the outcome to the player's flag and the mail button's
 * red point. A failed request never reaches the callback, so the red point then keeps its last
 * state.
 */
#include "game/modules/email/EmailDefinition.h"

#include "engine/core/World.h"
#include "game/modules/email/EmailModel.h"
#include "game/modules/redpoint/RedPointDefinition.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Scripts::Module::Email {

EmailDefinition& EmailDefinition::Instance()
{
    return engine::World::Current().Get<EmailDefinition>();
}

void EmailDefinition::PollingMail()
{
    EmailModel::Instance().ExecuteIfHasNewEmail([](const std::vector<EmailInfo>& mails) {
        bool any = !mails.empty();
        Player::PlayerInfoModel::Instance().SetHasNewEmail(any);
        RedPoint::RedPointDefinition::Instance().SetRedPointActive("EmailButton", any, any ? "New!" : "");
    });
}

} // namespace Com::Orvane::Scripts::Module::Email
