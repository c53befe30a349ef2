#pragma once
// What a desktop player sets beside the two sound switches: the music and effects volumes, full
// screen and what the game does in the background, kept in the save with the rest of the progress, and the
// account id for the clipboard.
namespace Com::Orvane::Scripts::Module::InformationPage {

class DesktopSettings
{
  public:
    static constexpr const char* FullScreenKey = "fullscreen";
    static constexpr const char* PauseInBackgroundKey = "pause_in_background";
    static constexpr const char* MuteInBackgroundKey = "mute_in_background";

    // Volumes from 0 to 1; 1 until set.
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static float EffectsVolume();
    static void SetEffectsVolume(float v);
    // Windowed until set.
    static bool FullScreen();
    static void SetFullScreen(bool on);
    // While the window is in the background (unfocused, minimised, hidden) the game pauses (off until
    // set: an idle game goes on beside other work) and its sound is muted (on until set).
    static bool PauseInBackground();
    static void SetPauseInBackground(bool on);
    static bool MuteInBackground();
    static void SetMuteInBackground(bool on);
    // Hands the account id to the system clipboard.
    static void CopyAccountId();
    // Hands the account's secret to the system clipboard, without showing it, for continuing the
    // game on another device; says so when the server has not given one yet.
    static void CopyAccountSecret();
    // Puts the saved full-screen choice into effect (at start-up; the volumes are read as sounds play).
    static void Apply();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
