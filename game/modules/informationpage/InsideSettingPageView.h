#pragma once
// The profile's settings page: the two sound switches (their knobs follow them by OVSwitch), the volumes,
// full screen, pausing and muting in the background, the number notation, the language, the save's export and
// import through the clipboard, the
// account id (copyable, and the id of another device's account can be entered to continue it here) and the
// version.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
class Slider;
} // namespace engine::ui
namespace Com::Orvane::Core {
class OVButton;
class OVText;
class OVToggle;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::InformationPage {

class InsideSettingPageView : public engine::Component
{
  public:
    static constexpr const char* Version = "0.1.1";

    const char* TypeName() const override { return "InsideSettingPageView"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    void Load();

    engine::Ref<Core::OVToggle> musicEffectToggle, backgroundMusicToggle, fullScreenToggle;
    engine::Ref<Core::OVToggle> pauseInBackgroundToggle, muteInBackgroundToggle;
    engine::Ref<engine::GameObject> m_MusicOn, m_BackMusicOn;
    engine::Ref<engine::ui::Slider> musicVolumeSlider, effectsVolumeSlider;
    engine::Ref<Core::OVText> versionText, userId;
    // The volumes in percent beside their sliders.
    engine::Ref<Core::OVText> musicVolumeText, effectsVolumeText;
    engine::Ref<Core::OVButton> feedbackButton, copyIdButton, copySecretButton, accountButton, exportButton,
        importButton;
    engine::Ref<engine::ui::InputField> accountInput;
    // One of three, in a group: unit suffixes, scientific, engineering.
    engine::Ref<Core::OVToggle> notationUnits, notationScientific, notationEngineering;
    // One of two, in a group: English, 中文. A change restarts the game on its save in that language,
    // so that every text on screen is shown again in it.
    engine::Ref<Core::OVToggle> languageEnglish, languageChinese;

    // Continues the account whose secret is typed into the input: the server names the account and
    // the next sync takes its progress.
    void OnAccountSubmit();

  private:
    void OnMusicEffect(bool on);
    void OnBackgroundMusic(bool on);
    void OnFullScreen(bool on);
    void OnPauseInBackground(bool on);
    void OnMuteInBackground(bool on);
    void OnMusicVolume(float v);
    void OnEffectsVolume(float v);
    void OnAccountIdChanged(const std::string& id);
    void OnNotationUnits(bool on);
    void OnNotationScientific(bool on);
    void OnNotationEngineering(bool on);
    void ShowNotation();
    void ShowLanguage();
    static void ShowVolume(Core::OVText* text, float v);
    void OnLanguageEnglish(bool on);
    void OnLanguageChinese(bool on);
    static void ChooseLanguage(const std::string& language);
    bool m_wired = false;
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
