#pragma once
// The feedback form of the settings page: the player's words, sent into a file beside the save
// (feedback.txt) with the game's version and the time, and an alert that says where it is.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <string>

namespace engine::ui {
class InputField;
}
namespace Com::Orvane::Core {
class OVButton;
}

namespace Com::Orvane::Scripts::Module::InformationPage {

class FeedbackView : public Core::ViewOf<FeedbackView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.InfomationPage.FeedbackView";
    static constexpr const char* FileName = "feedback.txt";
    static constexpr int MaxCharacters = 500;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;

    // Appends one entry (time, version, words) to the feedback file in dir; the file's path, or
    // the empty string when it could not be written.
    static std::string Write(const std::string& dir, const std::string& words);
    static void Open();

    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<Core::OVButton> sendButton;
    engine::Ref<Core::OVButton> closeButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnSend();
    void Close();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
