#pragma once
// The screens a player opens, each by the console commands that open it over the main page of a game
// set up by kTourSetUp; kTourClose puts away what is open afterwards.
namespace screentour {

struct Screen
{
    const char* name;
    const char* open;
};

inline const char* const kTourSetUp =
    "set IsFristGuideOver 1\nadvance 1\nset RoleUnlockHero 12\nset RoleLevel 10\n"
    "set RoleGold 100000000\nset RoleDimond 500\nadvance 1\nback\nback\n"
    "advance 0.5\nbuy 3\nbuy 3\nbuy 5\nadvance 1\n"
    // The new kart's celebration brings a sponsor card: skipped; the level-up window that waited
    // for the celebration is put away after it.
    "click ui:Mask/AdOverlay/Interstitial/SkipButton\nadvance 0.5\nback\nadvance 0.5\n";

inline const char* const kTourClose = "back\nadvance 0.3\nback\nadvance 0.3\nback\nadvance 0.3\n";

inline const Screen kTour[] = {
    {"main page", "advance 0.5\n"},
    {"shop", "click main:ShopButton\nadvance 0.5\n"},
    {"shop equipment",
     "click main:ShopButton\nadvance 0.5\nclick view:ShopView/m_ToggleShopEquip\nadvance 0.3\n"},
    {"speed-up", "click main:SpeedButton\nadvance 0.5\n"},
    {"tasks", "click main:TaskButton\nadvance 0.5\n"},
    {"lucky wheel", "click main:TurntableButton\nadvance 0.5\n"},
    {"rank", "click main:RankButton\nadvance 1\n"},
    {"boosts", "click main:GainUpButton\nadvance 0.5\n"},
    {"time props", "click main:TimeButton\nadvance 0.5\n"},
    {"diamonds", "click main:diamond\nadvance 0.5\n"},
    {"exchange", "click main:currency\nadvance 0.5\n"},
    {"profile", "click main:role\nadvance 0.5\n"},
    {"honour", "click main:role\nadvance 0.5\nclick view:InfomationPageView/honourToggle\nadvance 0.3\n"},
    {"settings", "click main:role\nadvance 0.5\nclick view:InfomationPageView/settingToggle\nadvance 0.3\n"},
    {"statistics", "click main:role\nadvance 0.5\nclick view:InfomationPageView/statsButton\nadvance 0.5\n"},
    {"rename", "click main:role\nadvance 0.5\nclick view:InfomationPageView/editNameButton\nadvance 0.5\n"},
    {"feedback", "click main:role\nadvance 0.5\nclick view:InfomationPageView/settingToggle\nadvance 0.3\n"
                 "click view:InfomationPageView/feedbackButton\nadvance 0.5\n"},
    // A kart out racing earns while the game is away; the first trip to the background records
    // nothing, the second the time away.
    {"offline earnings",
     "tap slot:1\nadvance 2\npause\nresume\nadvance 0.1\npause\nclock +7200\nresume\nadvance 1\n"},
    {"new kart", "set RoleUnlockHero 13\nadvance 0.1\nadvance 3\n"},
    {"level up", "set RoleLevel 11\nadvance 1\n"},
    {"reward page", "reward Coins 5000\nadvance 0.5\n"},
};

} // namespace screentour
