/*
 * Fills the mail list popup from EmailModel and keeps its empty notice and the player's new-mail
 * flag in step with the list. OnInit wires the controls, draws the last known list at once and
 * then asks for a fresh one; both lists go through ShowList, which replaces the whole grid
 * content. A tapped row goes through OpenMail to the mail popup.
 */
#include "game/modules/email/EmailView.h"

#include "engine/resources/TemplateFields.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/email/EmailContentDefinition.h"
#include "game/modules/email/EmailContentView.h"
#include "game/modules/email/EmailModel.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Email {

void EmailView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    emailScrollView = engine::FieldComponent<Core::OVGridLayout>(context, fields, "emailScrollView");
    noEmailNotice = context.FindField(fields, "noEmailNotice");
}

void EmailView::OnInit()
{
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(
                Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<EmailView>()));
        });
    }
    if (auto* grid = emailScrollView.Get())
    {
        // The cast relies on ShowList, which puts nothing but EmailInfo objects into the grid.
        grid->onItemClick = [](const Core::GridItem& item) {
            if (const auto* mail = static_cast<const EmailInfo*>(item.get()))
            {
                OpenMail(*mail);
            }
        };
    }
    if (auto* notice = noEmailNotice.Get())
    {
        notice->SetActive(false);
    }
    // What was shown last stays until the server answers; a failed request shows nothing new.
    ShowList(EmailModel::Instance().LastList());
    // The callback holds a Ref and tests it, because the answer can come after the popup has gone.
    engine::Ref<EmailView> self(this);
    EmailModel::Instance().GetMailDataList([self](const std::vector<EmailInfo>& mails) {
        if (auto* view = self.Get())
        {
            view->ShowList(mails);
        }
    });
}

void EmailView::ShowList(const std::vector<EmailInfo>& mails)
{
    auto* grid = emailScrollView.Get();
    if (!grid)
    {
        return;
    }
    std::vector<Core::GridItem> items;
    items.reserve(mails.size());
    for (const auto& m : mails)
    {
        // Each row owns a copy, so the items do not depend on how long the caller's vector lives.
        items.push_back(std::make_shared<EmailInfo>(m));
    }
    if (grid->DataList())
    {
        grid->Clear();
    }
    m_list = std::make_shared<Core::OVGridDataList>();
    m_list->SetList(std::move(items));
    grid->SetDataList(m_list);
    // The flag and the notice are opposites: one mail or more sets the flag and hides the notice,
    // an empty list does the reverse.
    bool any = !mails.empty();
    Player::PlayerInfoModel::Instance().SetHasNewEmail(any);
    if (auto* notice = noEmailNotice.Get())
    {
        notice->SetActive(!any);
    }
}

void EmailView::OpenMail(const EmailInfo& mail)
{
    // OPEN is dispatched before the mail is handed over, so code that runs inside the dispatch
    // cannot count on this mail yet.
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(
        Core::ViewEvent::OPEN, Core::ViewType::Of<EmailContentView>(), Core::LayerEnum::Menu));
    EmailContentDefinition::Instance().SetEmailContentViewData(mail);
}

} // namespace Com::Orvane::Scripts::Module::Email
