#pragma once
// The rename popup: the current name to edit, submitted only when it keeps to the name rule of 1 to
// 16 letters, digits, underscores or inner spaces of any script.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <optional>
#include <string>

namespace engine::ui {
class InputField;
}
namespace Com::Orvane::Core {
class OVButton;
}

namespace Com::Orvane::Scripts::Module::InformationPage {

class EditNameView : public Core::ViewOf<EditNameView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.InfomationPage.EditNameView";
    static constexpr const char* nameRule = R"(^(?:\s*)([\w\s]{1,16})(?:\s*)$)";
    static constexpr const char* EnabledImage = "Images/Button/Button_14";
    static constexpr const char* DisabledImage = "Images/Button/Button_13";

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;

    // The name the input stands for under the rule (trimmed, counted in characters), or none.
    static std::optional<std::string> CheckName(const std::string& input);
    // The input without the white space around it.
    static std::string Trim(const std::string& input);

    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<Core::OVButton> submitButton;
    engine::Ref<Core::OVButton> closeButton;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnInputChanged(const std::string& text);
    void SetSubmitEnabled(bool enabled);
    void OnSubmit();
    void Close();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
