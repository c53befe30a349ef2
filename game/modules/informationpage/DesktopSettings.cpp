/*
 * Static settings with no state of their own: getters read the save or AudioManager, and setters
 * write the save, then push the change to the sound or window where it has to act at once. Apply
 * repeats the full-screen push from the saved value.
 */
#include "game/modules/informationpage/DesktopSettings.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/persistence/AccountSecret.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::InformationPage {

using Core::GameDataManager;

namespace {
float Volume(float v)
{
    // NaN would pass through clamp unchanged, so a value that is not finite becomes full volume;
    // otherwise 1.7 gives 1 and -0.2 gives 0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
} // namespace

float DesktopSettings::MusicVolume()
{
    return Core::AudioManager::MusicVolume();
}

void DesktopSettings::SetMusicVolume(float v)
{
    // Stored first because ApplyVolumes is handed no value, so the new one has to be in the save
    // by then.
    GameDataManager::SetFloat(Core::AudioManager::MusicVolumeKey, Volume(v));
    Core::AudioManager::Instance().ApplyVolumes();
}

float DesktopSettings::EffectsVolume()
{
    return Core::AudioManager::EffectsVolume();
}

void DesktopSettings::SetEffectsVolume(float v)
{
    GameDataManager::SetFloat(Core::AudioManager::EffectsVolumeKey, Volume(v));
    Core::AudioManager::Instance().ApplyVolumes();
}

bool DesktopSettings::FullScreen()
{
    return GameDataManager::GetBool(FullScreenKey, false);
}

void DesktopSettings::SetFullScreen(bool on)
{
    GameDataManager::SetBool(FullScreenKey, on);
    engine::World::Current().SetFullScreen(on);
}

bool DesktopSettings::PauseInBackground()
{
    return GameDataManager::GetBool(PauseInBackgroundKey, false);
}

void DesktopSettings::SetPauseInBackground(bool on)
{
    // Only the saved flag changes here; nothing is pushed to the engine, unlike full screen.
    GameDataManager::SetBool(PauseInBackgroundKey, on);
}

bool DesktopSettings::MuteInBackground()
{
    return GameDataManager::GetBool(MuteInBackgroundKey, true);
}

void DesktopSettings::SetMuteInBackground(bool on)
{
    GameDataManager::SetBool(MuteInBackgroundKey, on);
}

void DesktopSettings::CopyAccountId()
{
    engine::World::Current().SetClipboardText(Player::PlayerInfoModel::Instance().IdAccount());
    AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_copied"));
}

void DesktopSettings::CopyAccountSecret()
{
    auto& language = Core::LanguageManager::Instance();
    std::string secret = Core::AccountSecret::Value();
    // With no secret yet, the return leaves the clipboard holding whatever it held before.
    if (secret.empty())
    {
        AlertPopup::Alert::Show(language.Text("alert_secret_none"));
        return;
    }
    engine::World::Current().SetClipboardText(secret);
    AlertPopup::Alert::Show(language.Text("alert_secret_copied"));
}

void DesktopSettings::Apply()
{
    engine::World::Current().SetFullScreen(FullScreen());
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
