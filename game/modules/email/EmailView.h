#pragma once
// The mail list popup on Menu: asks the server for the mail not yet done when it opens, shows each
// as its title over its text, and opens a tapped one in the mail popup. The list follows the
// server's answers while it is open (a status change asks for it again).
#include "engine/core/Object.h"
#include "game/modules/email/EmailInfo.h"
#include "game/ui/BasicView.h"
#include "game/ui/GridLayoutEvent.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
class OVGridDataList;
class OVGridLayout;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Email {

class EmailView : public Core::ViewOf<EmailView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailView";

    void OnInit() override;

    // Puts the server's mail into the list, in the server's order.
    void ShowList(const std::vector<EmailInfo>& mails);
    // Opens the mail popup over the list with the tapped mail.
    static void OpenMail(const EmailInfo& mail);

    engine::Ref<Core::OVButton> closeButton;
    engine::Ref<Core::OVGridLayout> emailScrollView;
    engine::Ref<engine::GameObject> noEmailNotice;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    std::shared_ptr<Core::OVGridDataList> m_list;
};

} // namespace Com::Orvane::Scripts::Module::Email
