/*
 * Takes the player's words and appends them to a local file, with nothing sent over a network
 * here. OnSend trims the text, passes it to Write with the persistent data folder, and reads the
 * returned path as the outcome: empty means failure, anything else is shown to the player. The
 * popup closes itself only after a successful write.
 */
#include "game/modules/informationpage/FeedbackView.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/InputField.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/core/TimeUtils.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/informationpage/EditNameView.h"
#include "game/modules/informationpage/InsideSettingPageView.h"
#include "game/ui/OVButton.h"
#include "game/ui/ViewEvent.h"

#include <filesystem>
#include <fstream>

namespace Com::Orvane::Scripts::Module::InformationPage {

std::string FeedbackView::Write(const std::string& dir, const std::string& words)
{
    // An empty folder name stands for the current directory.
    std::filesystem::path path = std::filesystem::path(dir.empty() ? "." : dir) / FileName;
    // Append mode keeps earlier entries, and binary mode keeps line ends as a bare "\n" on each
    // platform.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << "--- " << Core::Utils::TimeUtils::DateTime2DateTimeStr(Core::Utils::TimeUtils::Now())
        << ", version " << InsideSettingPageView::Version << "\n"
        << words << "\n";
    // Writes are buffered, so a full disk might show only on flushing; the check below then covers
    // a failed open, write or flush alike.
    out.flush();
    if (!out)
    {
        engine::Log::Warningf("FEEDBACK: cannot write {}", path.string());
        return {};
    }
    return path.string();
}

void FeedbackView::Open()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, Core::ViewType::Of<FeedbackView>(), Core::LayerEnum::Top));
}

void FeedbackView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    inputField = engine::FieldComponent<engine::ui::InputField>(context, fields, "inputField");
    sendButton = engine::FieldComponent<Core::OVButton>(context, fields, "sendButton");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
}

void FeedbackView::OnInit()
{
    if (auto* b = sendButton.Get())
    {
        b->SetOnClickFunc([this] { OnSend(); });
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { Close(); });
    }
    if (auto* input = inputField.Get())
    {
        // The limit is set once on the field itself, so OnSend does no length check of its own.
        input->characterLimit = MaxCharacters;
    }
}

void FeedbackView::OnRefresh(Core::IViewData* /*data*/)
{
    if (auto* input = inputField.Get())
    {
        // Each opening starts blank, so words already saved are not offered again.
        input->SetText("");
    }
}

void FeedbackView::OnSend()
{
    auto* input = inputField.Get();
    if (!input)
    {
        return;
    }
    auto& language = Core::LanguageManager::Instance();
    // Uses the rename popup's Trim, so text of nothing but spaces or line breaks counts as empty
    // and is never written.
    std::string words = EditNameView::Trim(input->text());
    if (words.empty())
    {
        AlertPopup::Alert::Show(language.Text("alert_feedback_empty"));
        return;
    }
    std::string dir = engine::World::Current().PersistentDataPath();
    std::string path = Write(dir, words);
    if (path.empty())
    {
        // The words stay in the field, to be sent again once the folder can be written.
        AlertPopup::Alert::Show(language.Fill("alert_feedback_failed", "Cannot write the feedback into {}",
                                              {(std::filesystem::path(dir) / FileName).string()}));
        return;
    }
    AlertPopup::Alert::Show(language.Fill("alert_feedback_saved", "Thank you! Your words are in {}", {path}));
    Close();
}

void FeedbackView::Close()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<FeedbackView>()));
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
