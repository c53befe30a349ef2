#pragma once
// The mail popup on Menu: one mail's title, send time (local) and text, and its attachment with a
// button that takes it. Showing a mail tells the server it was read; taking the attachment grants
// every reward through the reward functions and marks the mail done. A mail without an attachment
// is done once it is closed; one whose attachment was left stays read.
#include "engine/core/Object.h"
#include "game/modules/email/EmailInfo.h"
#include "game/ui/BasicView.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
namespace Com::Orvane::Core {
class OVButton;
class OVGridDataList;
class OVGridLayout;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Email {

class EmailContentView : public Core::ViewOf<EmailContentView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailContentView";

    void OnInit() override;
    void OnClose() override;

    void SetData(const EmailInfo& info);
    void OnRewardClick();
    // "yyyy-MM-dd HH:mm:ss" of a send time in epoch seconds, in the device's local time.
    static std::string SendTimeText(int64_t timeSend);

    const std::optional<EmailInfo>& Shown() const { return m_mail; }

    engine::Ref<Core::OVText> titleText, timeText, contentText;
    engine::Ref<engine::GameObject> rewardArea;
    engine::Ref<Core::OVGridLayout> rewardScrollView;
    engine::Ref<Core::OVButton> rewardButton, closeButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void Clear();

    std::optional<EmailInfo> m_mail;
    std::shared_ptr<Core::OVGridDataList> m_rewards;
    bool m_taken = false;
};

} // namespace Com::Orvane::Scripts::Module::Email
