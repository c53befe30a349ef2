/*
 * Shows the saved settings on the settings page and passes each change on. Deserialize resolves
 * the widgets, and Load does two jobs: at each opening it writes the current state into them, and
 * the first time only it also attaches the handlers, with m_wired remembering that. Sound switches
 * go to the player model; volumes, full screen and background behaviour go to DesktopSettings; the
 * number notation goes to AmountText and the language to LanguageManager. The Show... methods set
 * widgets silently, so drawing a state does not trigger the handler that would store it again.
 */
#include "game/modules/informationpage/InsideSettingPageView.h"
#include "game/core/LanguageManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/CommonObjects.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/informationpage/DesktopSettings.h"
#include "game/modules/informationpage/FeedbackView.h"
#include "game/persistence/SaveClipboard.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AmountText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/OVToggle.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::InformationPage {

using Player::PlayerInfoModel;

void InsideSettingPageView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    // An absent key or an empty path gives null, and so does a path with no node. The fields then
    // stay empty, and the code below skips them one by one.
    auto child = [&](const char* key) -> engine::GameObject* {
        std::string path = fields.value(key, std::string());
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    // The second argument is a typed null that is never read. It only lets the compiler deduce T,
    // which spares the awkward syntax for naming a lambda's template argument at the call.
    auto get = [&]<typename T>(const char* key, T*) -> T* {
        auto* n = child(key);
        return n ? n->GetComponent<T>() : nullptr;
    };
    musicEffectToggle = get("musicEffectToggle", static_cast<Core::OVToggle*>(nullptr));
    backgroundMusicToggle = get("backgroundMusicToggle", static_cast<Core::OVToggle*>(nullptr));
    fullScreenToggle = get("fullScreenToggle", static_cast<Core::OVToggle*>(nullptr));
    pauseInBackgroundToggle = get("pauseInBackgroundToggle", static_cast<Core::OVToggle*>(nullptr));
    muteInBackgroundToggle = get("muteInBackgroundToggle", static_cast<Core::OVToggle*>(nullptr));
    // Kept as plain nodes, so no component is looked up on them.
    m_MusicOn = child("m_MusicOn");
    m_BackMusicOn = child("m_BackMusicOn");
    musicVolumeSlider = get("musicVolumeSlider", static_cast<engine::ui::Slider*>(nullptr));
    effectsVolumeSlider = get("effectsVolumeSlider", static_cast<engine::ui::Slider*>(nullptr));
    versionText = get("versionText", static_cast<Core::OVText*>(nullptr));
    musicVolumeText = get("musicVolumeText", static_cast<Core::OVText*>(nullptr));
    effectsVolumeText = get("effectsVolumeText", static_cast<Core::OVText*>(nullptr));
    userId = get("userId", static_cast<Core::OVText*>(nullptr));
    feedbackButton = get("feedbackButton", static_cast<Core::OVButton*>(nullptr));
    copyIdButton = get("copyIdButton", static_cast<Core::OVButton*>(nullptr));
    copySecretButton = get("copySecretButton", static_cast<Core::OVButton*>(nullptr));
    accountButton = get("accountButton", static_cast<Core::OVButton*>(nullptr));
    accountInput = get("accountInput", static_cast<engine::ui::InputField*>(nullptr));
    exportButton = get("exportButton", static_cast<Core::OVButton*>(nullptr));
    importButton = get("importButton", static_cast<Core::OVButton*>(nullptr));
    notationUnits = get("notationUnits", static_cast<Core::OVToggle*>(nullptr));
    notationScientific = get("notationScientific", static_cast<Core::OVToggle*>(nullptr));
    notationEngineering = get("notationEngineering", static_cast<Core::OVToggle*>(nullptr));
    languageEnglish = get("languageEnglish", static_cast<Core::OVToggle*>(nullptr));
    languageChinese = get("languageChinese", static_cast<Core::OVToggle*>(nullptr));
}

// Safe to repeat: the first half only redraws, and the second half runs once per page object. A
// new widget needs its state shown above the m_wired check and its handler attached below it.
void InsideSettingPageView::Load()
{
    auto& player = PlayerInfoModel::Instance();
    // The widgets show the saved state first, without their callbacks acting on it.
    bool effects = player.MusicEffectOn();
    bool music = player.BackgroundMusicOn();
    if (auto* t = musicEffectToggle.Get())
    {
        t->SetIsOn(effects, false);
    }
    if (auto* t = backgroundMusicToggle.Get())
    {
        t->SetIsOn(music, false);
    }
    if (auto* t = fullScreenToggle.Get())
    {
        t->SetIsOn(DesktopSettings::FullScreen(), false);
    }
    if (auto* t = pauseInBackgroundToggle.Get())
    {
        t->SetIsOn(DesktopSettings::PauseInBackground(), false);
    }
    if (auto* t = muteInBackgroundToggle.Get())
    {
        t->SetIsOn(DesktopSettings::MuteInBackground(), false);
    }
    if (auto* s = musicVolumeSlider.Get())
    {
        s->SetValue(DesktopSettings::MusicVolume(), false);
    }
    if (auto* s = effectsVolumeSlider.Get())
    {
        s->SetValue(DesktopSettings::EffectsVolume(), false);
    }
    ShowNotation();
    ShowLanguage();
    // The sliders were set silently, so OnMusicVolume and OnEffectsVolume did not run, and the
    // percentages have to be written here.
    ShowVolume(musicVolumeText.Get(), DesktopSettings::MusicVolume());
    ShowVolume(effectsVolumeText.Get(), DesktopSettings::EffectsVolume());
    if (auto* t = userId.Get())
    {
        t->SetText(player.IdAccount());
    }
    if (auto* t = versionText.Get())
    {
        t->SetText(Version);
    }
    // Text typed at an earlier opening but not submitted is cleared, as it may be an account
    // secret.
    if (auto* input = accountInput.Get())
    {
        input->SetText("");
    }
    // onValueChanged.Add appends, so without this check a second opening would make each switch
    // run its handler twice. The click handlers and the id listener need no renewal either.
    if (m_wired)
    {
        return;
    }
    m_wired = true;
    if (auto* t = musicEffectToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnMusicEffect));
    }
    if (auto* t = backgroundMusicToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnBackgroundMusic));
    }
    if (auto* t = fullScreenToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnFullScreen));
    }
    if (auto* t = pauseInBackgroundToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnPauseInBackground));
    }
    if (auto* t = muteInBackgroundToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnMuteInBackground));
    }
    if (auto* s = musicVolumeSlider.Get())
    {
        s->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnMusicVolume));
    }
    if (auto* s = effectsVolumeSlider.Get())
    {
        s->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnEffectsVolume));
    }
    if (auto* b = feedbackButton.Get())
    {
        b->SetOnClickFunc([] { FeedbackView::Open(); });
    }
    if (auto* b = copyIdButton.Get())
    {
        b->SetOnClickFunc([] { DesktopSettings::CopyAccountId(); });
    }
    if (auto* b = copySecretButton.Get())
    {
        b->SetOnClickFunc([] { DesktopSettings::CopyAccountSecret(); });
    }
    if (auto* b = accountButton.Get())
    {
        // This handler holds the page itself, unlike the other click handlers, so it must not be
        // called after the page is gone.
        b->SetOnClickFunc([this] { OnAccountSubmit(); });
    }
    // The shown id follows the model, also when the console changes it while the page is open.
    Player::PlayerInfoEvent::Instance().OncIdAccountInput(
        engine::Listen(this, &InsideSettingPageView::OnAccountIdChanged));
    if (auto* b = exportButton.Get())
    {
        // The export runs at the click, and the alert shows whatever message it returns; the
        // import below works the same way.
        b->SetOnClickFunc([] { AlertPopup::Alert::Show(Core::SaveClipboard::Export().message); });
    }
    if (auto* b = importButton.Get())
    {
        b->SetOnClickFunc([] { AlertPopup::Alert::Show(Core::SaveClipboard::Import().message); });
    }
    if (auto* t = notationUnits.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnNotationUnits));
    }
    if (auto* t = notationScientific.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnNotationScientific));
    }
    if (auto* t = notationEngineering.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnNotationEngineering));
    }
    if (auto* t = languageEnglish.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnLanguageEnglish));
    }
    if (auto* t = languageChinese.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InsideSettingPageView::OnLanguageChinese));
    }
}

// Anything but "zh" shows as English, so exactly one of the two switches is on whatever the
// manager returns.
void InsideSettingPageView::ShowLanguage()
{
    bool chinese = Core::LanguageManager::Instance().Language() == "zh";
    if (auto* t = languageEnglish.Get())
    {
        t->SetIsOn(!chinese, false);
    }
    if (auto* t = languageChinese.Get())
    {
        t->SetIsOn(chinese, false);
    }
}

// Reacts only to being switched on. When a choice moves from one language to the other, the switch
// going off must not choose anything.
void InsideSettingPageView::OnLanguageEnglish(bool on)
{
    if (on)
    {
        ChooseLanguage("en");
    }
}

void InsideSettingPageView::OnLanguageChinese(bool on)
{
    if (on)
    {
        ChooseLanguage("zh");
    }
}

void InsideSettingPageView::ChooseLanguage(const std::string& language)
{
    auto& manager = Core::LanguageManager::Instance();
    // The order matters: the current language is compared first, so picking it again neither
    // stores anything nor relaunches. If SetLanguage refuses, the game also carries on without a
    // relaunch.
    if (manager.Language() == language || !manager.SetLanguage(language))
    {
        return;
    }
    // Views, captions and table texts took their language when they were made: a relaunch on the
    // same save (the choice is already in it) shows all of them again in the new one.
    engine::World::Current().RequestRelaunch([](engine::KeyValueStore&) { return std::string(); });
}

void InsideSettingPageView::OnAccountSubmit()
{
    auto* input = accountInput.Get();
    if (!input)
    {
        return;
    }
    // The field takes the other device's account secret: the id alone, shown and copied, moves nothing.
    std::string secret = input->text();
    // Spaces and tabs around a pasted secret are cut, and those inside are kept. For two spaces,
    // "ab" and one space, first is 2 and last is 3, so substr(2, 2) gives "ab".
    auto first = secret.find_first_not_of(" \t");
    auto last = secret.find_last_not_of(" \t");
    // With nothing but blanks, or an empty field, both positions are npos, and substr would throw;
    // the check turns that into an empty secret, which is still passed on for the model to judge.
    secret = first == std::string::npos ? std::string() : secret.substr(first, last - first + 1);
    // Cleared before the model answers, so the secret does not stay readable in the field, whether
    // it is taken or not.
    input->SetText("");
    // The callback captures nothing from the page, so it can show its alert even if the page has
    // closed by the time the answer comes.
    PlayerInfoModel::Instance().ContinueWithSecret(secret, [](bool taken) {
        auto& language = Core::LanguageManager::Instance();
        AlertPopup::Alert::Show(language.Text(taken ? "alert_account_set" : "alert_account_unknown"));
    });
}

void InsideSettingPageView::OnAccountIdChanged(const std::string& id)
{
    if (auto* t = userId.Get())
    {
        t->SetText(id);
    }
}

// Compares the one current notation with each switch, so at most one of the three is on. The
// silent set keeps this from calling SetNotation again.
void InsideSettingPageView::ShowNotation()
{
    using Core::Utils::MeasureUtils;
    MeasureUtils::Notation n = MeasureUtils::CurrentNotation();
    if (auto* t = notationUnits.Get())
    {
        t->SetIsOn(n == MeasureUtils::Notation::Units, false);
    }
    if (auto* t = notationScientific.Get())
    {
        t->SetIsOn(n == MeasureUtils::Notation::Scientific, false);
    }
    if (auto* t = notationEngineering.Get())
    {
        t->SetIsOn(n == MeasureUtils::Notation::Engineering, false);
    }
}

// As with the languages, only switching on counts; the switch that goes off in exchange is
// ignored, here and in the two handlers below.
void InsideSettingPageView::OnNotationUnits(bool on)
{
    if (on)
    {
        Core::AmountText::SetNotation(Core::Utils::MeasureUtils::Notation::Units);
    }
}

void InsideSettingPageView::OnNotationScientific(bool on)
{
    if (on)
    {
        Core::AmountText::SetNotation(Core::Utils::MeasureUtils::Notation::Scientific);
    }
}

void InsideSettingPageView::OnNotationEngineering(bool on)
{
    if (on)
    {
        Core::AmountText::SetNotation(Core::Utils::MeasureUtils::Notation::Engineering);
    }
}

void InsideSettingPageView::OnMusicEffect(bool on)
{
    PlayerInfoModel::Instance().SetMusicEffectOn(on);
}

// Stores the choice, then makes the sound follow it. Switching off stops the whole "BGM" group;
// switching on starts the music only if none is playing.
void InsideSettingPageView::OnBackgroundMusic(bool on)
{
    PlayerInfoModel::Instance().SetBackgroundMusicOn(on);
    auto& audio = Core::AudioManager::Instance();
    if (!on)
    {
        audio.StopGroup("BGM");
        return;
    }
    // The cast gives null when no music is stored or the stored object is not an AudioSource. Both
    // count as not playing, so the music is started below.
    auto* playing = dynamic_cast<engine::AudioSource*>(Core::CommonObjects::BGM());
    if (playing && playing->IsPlaying())
    {
        return;
    }
    // Played under the same group name that StopGroup uses above, or switching off would not reach
    // it. The new source is remembered so that the next switching on finds it playing; if Play
    // returns null, the stored one stays.
    if (auto* source = audio.Play("BGSound", 1.0f, true, "BGM"))
    {
        Core::CommonObjects::SetBGM(source);
    }
}

void InsideSettingPageView::OnFullScreen(bool on)
{
    DesktopSettings::SetFullScreen(on);
}

void InsideSettingPageView::OnPauseInBackground(bool on)
{
    DesktopSettings::SetPauseInBackground(on);
}

void InsideSettingPageView::OnMuteInBackground(bool on)
{
    DesktopSettings::SetMuteInBackground(on);
}

void InsideSettingPageView::OnMusicVolume(float v)
{
    DesktopSettings::SetMusicVolume(v);
    // Reads the volume back instead of showing v, so the label gives the value DesktopSettings
    // reports after the change. OnEffectsVolume does the same.
    ShowVolume(musicVolumeText.Get(), DesktopSettings::MusicVolume());
}

void InsideSettingPageView::OnEffectsVolume(float v)
{
    DesktopSettings::SetEffectsVolume(v);
    ShowVolume(effectsVolumeText.Get(), DesktopSettings::EffectsVolume());
}

// Turns a share into whole percent by rounding to the nearest: 0.347 becomes 34.7 and shows "35%",
// where a plain cast would cut it to 34. A null text is skipped, as a template may have no label.
void InsideSettingPageView::ShowVolume(Core::OVText* text, float v)
{
    if (text)
    {
        text->SetText(std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
