/*
 * Lets the player edit the role name and saves it only if it passes the name rule. OnRefresh fills
 * in the current name, each edit switches the submit button, and OnSubmit checks, saves and
 * closes. Trim and CheckName both rest on FirstGroup, which compiles its pattern anew on each
 * call, and neither touches the view, so other code can use them without one.
 */
#include "game/modules/informationpage/EditNameView.h"
#include "game/core/LanguageManager.h"

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/ViewEvent.h"

// PCRE2 needs this before its header; 8 makes the plain pcre2_ names work on byte strings, as
// std::string holds them.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace Com::Orvane::Scripts::Module::InformationPage {

namespace {

// The first group of `pattern` over the whole of `subject`, in Unicode mode: \w and \s take letters,
// digits and spaces of every script, and lengths count characters. Text that is not UTF-8 matches
// nothing.
std::optional<std::string> FirstGroup(const char* pattern, const std::string& subject)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_UTF | PCRE2_UCP | PCRE2_DOTALL, &error, &offset, nullptr),
        pcre2_code_free);
    if (!code)
    {
        return std::nullopt;
    }
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
    int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                         match.get(), nullptr);
    // The result is the highest group set plus one, so 2 means group 1 took part; no match and
    // errors, bad UTF-8 among them, are negative.
    if (rc < 2)
    {
        return std::nullopt;
    }
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
    // Offsets come in pairs counted in bytes, the whole match first, then group 1: for two spaces
    // and "Ann", ov[2] is 2 and ov[3] is 5, giving three bytes.
    return subject.substr(ov[2], ov[3] - ov[2]);
}

} // namespace

std::string EditNameView::Trim(const std::string& input)
{
    // The lazy group stops where only white space is left, so inner spaces stay. Blank input and
    // text that is not UTF-8 both give an empty string.
    return FirstGroup(R"(^\s*(.*?)\s*$)", input).value_or(std::string());
}

std::optional<std::string> EditNameView::CheckName(const std::string& input)
{
    // Trimming comes first because the rule's greedy group would keep trailing spaces as part of
    // the name. Empty text then fails the minimum of one character.
    return FirstGroup(nameRule, Trim(input));
}

void EditNameView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    inputField = engine::FieldComponent<engine::ui::InputField>(context, fields, "inputField");
    submitButton = engine::FieldComponent<Core::OVButton>(context, fields, "submitButton");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
}

void EditNameView::OnInit()
{
    if (auto* b = submitButton.Get())
    {
        b->SetOnClickFunc([this] { OnSubmit(); });
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { Close(); });
    }
    if (auto* input = inputField.Get())
    {
        input->onValueChanged.Add(engine::Listen(this, &EditNameView::OnInputChanged));
    }
}

void EditNameView::OnRefresh(Core::IViewData* /*data*/)
{
    if (auto* input = inputField.Get())
    {
        input->SetText(Player::PlayerInfoModel::Instance().RoleName());
    }
    // Setting the text may announce a change; the popup still opens with submit off.
    SetSubmitEnabled(false);
}

void EditNameView::OnInputChanged(const std::string& text)
{
    // Only blank input is held back here: a name of 17 letters still enables the button and is
    // turned down in OnSubmit.
    SetSubmitEnabled(!Trim(text).empty());
}

void EditNameView::SetSubmitEnabled(bool enabled)
{
    if (auto* b = submitButton.Get())
    {
        b->SetEnable(enabled);
        if (auto* img = b->GetGameObject().GetComponent<engine::ui::Image>())
        {
            img->sprite = enabled ? EnabledImage : DisabledImage;
        }
    }
}

void EditNameView::OnSubmit()
{
    auto* input = inputField.Get();
    if (!input)
    {
        return;
    }
    auto name = CheckName(input->text());
    if (!name)
    {
        // The popup stays open with the text untouched, so the player can correct it.
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_name_format"));
        return;
    }
    input->SetText(*name);
    AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_name_changed"));
    Player::PlayerInfoModel::Instance().SetRoleName(*name);
    Close();
}

void EditNameView::Close()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<EditNameView>()));
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
