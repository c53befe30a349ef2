/*
 * Binds the parts of a mail row from its template and fills them from the EmailInfo it is given.
 * Deserialize has to run before OnSetData, which passes over any part that was not bound.
 */
#include "game/modules/email/EmailViewRenderItem.h"
#include "game/ui/TemplateParts.h"

#include "engine/scene/GameObject.h"
#include "game/modules/email/EmailInfo.h"
#include "game/ui/OVText.h"
#include "game/ui/TextFit.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Email {

void EmailViewRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    auto child = [&](const char* key) { return Core::TemplatePart(GetGameObject(), fields, key); };
    if (auto* n = child("contentText"))
    {
        contentText = n->GetComponent<Core::OVText>();
    }
    unreadMark = engine::Ref<engine::GameObject>(child("unreadMark"));
    attachmentMark = engine::Ref<engine::GameObject>(child("attachmentMark"));
}

// Null data blanks the row: the text is emptied and both marks go off, so a row used again shows
// nothing of the mail before.
void EmailViewRenderItem::OnSetData(const Core::GridItem& data)
{
    const auto* mail = static_cast<const EmailInfo*>(data.get());
    if (auto* t = contentText.Get())
    {
        // Title and text one line each, cut with an ellipsis where they would run past the row.
        if (mail)
        {
            Core::TextFit::SetLines(*t, {mail->email_title, mail->email_content});
        }
        else
        {
            t->SetText("");
        }
    }
    if (auto* n = unreadMark.Get())
    {
        // A status of 0 shows the mark, 1 or more hides it.
        n->SetActive(mail && mail->status < 1);
    }
    if (auto* n = attachmentMark.Get())
    {
        n->SetActive(mail && !mail->rewardlist.empty());
    }
}

} // namespace Com::Orvane::Scripts::Module::Email
