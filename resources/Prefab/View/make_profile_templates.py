#!/usr/bin/env python3
"""Writes the templates of the leaderboard, the profile with its three pages and the rename popup.

Run from the repository root: python3 resources/Prefab/View/make_profile_templates.py"""
from make_popup_templates import GREEN, GREY, PLATE, backdrop, panel, view_component
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, RIGHT, TOP, TOP_LEFT, WHITE, button, icon, image, label,
                                 node, rect, stretch, text, write)

ROW = [0.13, 0.2, 0.36, 0.95]
MINE = [0.35, 0.27, 0.08, 0.95]
RED = [0.75, 0.2, 0.2, 1]


def close_button(name="closeButton"):
    return button(name, rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), RED, [label("Caption", "X", stretch(), 36)])


def entry(name, r, color, component):
    # Medal or place on the left, avatar, name, income on the right.
    return node(name, [r, image(color, raycast=False), component], [
        # The place column holds eight digits or "Not ranked yet" (fitted smaller) on one line.
        icon("rankImage", None, rect(LEFT, (42, 0), (72, 72), pivot=[0, 0.5])),
        label("rankNumText", "", rect(LEFT, (8, 0), (140, 72), pivot=[0, 0.5]), 30),
        icon("userImage", None, rect(LEFT, (156, 0), (72, 72), pivot=[0, 0.5])),
        label("userNameText", "", rect(LEFT, (238, 0), (170, 60), pivot=[0, 0.5]), 28, WHITE, "MiddleLeft"),
        label("goldNumText", "", rect(RIGHT, (-16, 0), (170, 60), pivot=[1, 0.5]), 28, GOLD, "MiddleRight"),
    ])


ENTRY_FIELDS = dict(rankNumText="rankNumText", userImage="userImage", rankImage="rankImage",
                    userNameText="userNameText", goldNumText="goldNumText")


def rank_view():
    row = entry("RankItem", rect(TOP, (0, 0), (600, 100)), ROW, dict(type="RankViewRenderItem", **ENTRY_FIELDS))
    row["active"] = False
    grid = node("scrollView", [
        rect(TOP, (0, -120), (600, 760)), image([0.02, 0.04, 0.08, 0.6]), {"type": "Mask", "showMaskGraphic": True},
        {"type": "ScrollRect", "content": "Panel/scrollView/Content", "horizontal": False, "vertical": True},
        {"type": "OVGridLayout", "useLoopItems": True, "itemRender": "Panel/Templates/RankItem",
         "content": "Panel/scrollView/Content"},
    ], [node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 0]}, {"type": "VerticalLayoutGroup", "spacing": 0}])])
    return node("RankView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Rank.RankView", closeButton="Panel/closeButton", scrollView="Panel/scrollView",
        m_Loading="Panel/m_Loading", myRankView="Panel/myRankView")],
        [backdrop(), panel((640, 1080), [
            label("Title", "Ranking", rect(TOP, (0, -56), (560, 60)), 44, GOLD),
            grid,
            entry("myRankView", rect(TOP, (0, -900), (600, 110)), MINE, dict(type="MyRankView", **ENTRY_FIELDS)),
            label("m_Loading", "Loading…", rect(CENTER, (0, 0), (400, 60)), 32),
            close_button(),
            node("Templates", [stretch()], [row], active=False),
        ])])


BLUE = [0.2, 0.45, 0.9, 1]
KNOB = [0.95, 0.95, 0.95, 1]
TAB_ON = [0.98, 0.7, 0.2, 1]


def tab(name, x, caption, on):
    return node(name, [rect(TOP, (x, -120), (190, 70)), image([0.2, 0.27, 0.42, 1]),
                       {"type": "OVToggle", "isOn": on, "group": "Panel/Tabs", "graphic": "Panel/Tabs/" + name + "/On"}], [
        node("On", [stretch(), image(TAB_ON, raycast=False)]),
        label("Caption", caption, stretch(), 28),
    ])


def equip(n, y):
    return button("equipItem_%d" % n, rect(TOP, (0, y), (560, 110)), [0.16, 0.24, 0.42, 1], [
        icon("equipItemImage_%d" % n, None, rect(LEFT, (16, 0), (88, 88), pivot=[0, 0.5])),
        label("equipText_%d" % n, "", rect(LEFT, (120, 10), (420, 50), pivot=[0, 0.5]), 22, WHITE, "MiddleLeft"),
        label("equipLevelText_%d" % n, "", rect(LEFT, (120, -30), (200, 36), pivot=[0, 0.5]), 24, GOLD, "MiddleLeft"),
    ])


def caption_row(caption, y):
    return label("Label" + str(abs(y)), caption, rect(TOP, (-150, y), (260, 50)), 26, WHITE, "MiddleLeft")


PLAYER_FIELDS = ["playerImage", "playerLevelText", "playerNameText", "editNameButton", "achivementButton",
                 "rankingText", "equipItem_1", "equipItemImage_1", "equipText_1", "equipLevelText_1", "equipItem_2",
                 "equipItemImage_2", "equipText_2", "equipLevelText_2", "incomePerSec", "incomeTotal", "statsButton"]
PLAYER_PATHS = {"equipItemImage_1": "equipItem_1/equipItemImage_1", "equipText_1": "equipItem_1/equipText_1",
                "equipLevelText_1": "equipItem_1/equipLevelText_1", "equipItemImage_2": "equipItem_2/equipItemImage_2",
                "equipText_2": "equipItem_2/equipText_2", "equipLevelText_2": "equipItem_2/equipLevelText_2"}


AVATARS = 8
PICKER = "avatarPicker/"
# The rows the open choice lies over.
COVERED = ["EquipCaption", "equipItem_1", "equipItem_2", "Label560", "incomePerSec", "Label620", "incomeTotal"]


def avatar_choice(k):
    # The chosen avatar sits on a gold plate: the frame is drawn first, the picture over it.
    x, y = -195 + 130 * (k % 4), -130 - 140 * (k // 4)
    return button("avatar_%d" % k, rect(TOP, (x, y), (116, 116)), [0.2, 0.27, 0.42, 1], [
        node("Selected", [stretch(), image(GOLD, raycast=False)], active=False),
        icon("Picture", "Images/Avatar/Avatar_%d" % k, stretch(8)),
    ])


def avatar_picker():
    # Over the equipment rows, below the picture that opens it; shut until the picture is tapped.
    return node("avatarPicker", [stretch(), {"type": "AvatarPicker", "openButton": "avatarButton",
                                             "panel": "panel",
                                             "choices": ["panel/avatar_%d" % k for k in range(AVATARS)],
                                             "covers": COVERED}], [
        button("avatarButton", rect(TOP, (-200, -20), (140, 140), pivot=[0.5, 1]), [1, 1, 1, 0], [
            node("Tag", [rect(BOTTOM, (0, 4), (100, 30)), image(BLUE, raycast=False)], [
                label("Caption", "Change", stretch(), 18),
            ]),
        ]),
        node("panel", [rect(TOP, (0, -215), (600, 440)), image([0.1, 0.14, 0.26, 0.98])], [
            label("Title", "Choose your avatar", rect(TOP, (0, -36), (560, 50)), 28, GOLD),
        ] + [avatar_choice(k) for k in range(AVATARS)], active=False),
    ])


def player_page():
    fields = {f: PLAYER_PATHS.get(f, f) for f in PLAYER_FIELDS}
    return node("playerInfoPage", [stretch(), dict(type="InsidePlayerInfoPageView", **fields)], [
        node("playerImage", [rect(TOP, (-200, -20), (140, 140), pivot=[0.5, 1]), image(WHITE, None, raycast=False),
                             {"type": "PlayerAvatarImage"}]),
        node("Level", [rect(TOP, (-200, -170), (140, 40)), image([0.1, 0.1, 0.2, 0.8], raycast=False)], [
            label("Caption", "Lv", rect(LEFT, (8, 0), (56, 40), pivot=[0, 0.5]), 22, GOLD),
        ]),
        label("playerLevelText", "", rect(TOP, (-168, -170), (70, 40)), 26, GOLD),
        # Clear of the edit button beside it; a long name ends in an ellipsis.
        label("playerNameText", "", rect(TOP, (40, -50), (250, 60)), 34, WHITE, "MiddleLeft"),
        button("editNameButton", rect(TOP, (230, -50), (96, 56)), BLUE, [label("Caption", "Edit", stretch(), 24)]),
        label("RankCaption", "Ranking", rect(TOP, (0, -120), (160, 44)), 24, WHITE, "MiddleLeft"),
        label("rankingText", "", rect(TOP, (110, -120), (140, 44)), 28, GOLD, "MiddleLeft"),
        button("achivementButton", rect(TOP, (230, -120), (96, 56)), GREEN, [label("Caption", "Top", stretch(), 24)]),
        label("EquipCaption", "Equipment", rect(TOP, (0, -240), (560, 44)), 28, GOLD, "MiddleLeft"),
        equip(1, -320),
        equip(2, -440),
        caption_row("Income per second", -560),
        label("incomePerSec", "", rect(TOP, (140, -560), (260, 50)), 28, GOLD, "MiddleRight"),
        caption_row("Total income", -620),
        label("incomeTotal", "", rect(TOP, (140, -620), (260, 50)), 28, GOLD, "MiddleRight"),
        button("statsButton", rect(TOP, (0, -700), (300, 70)), BLUE, [label("Caption", "Statistics", stretch(), 28)]),
        avatar_picker(),
    ], active=False)


def honour_page(count=10):
    badges, buttons = [], []
    children = [label("Caption", "Badge level", rect(TOP, (-80, -30), (300, 60)), 30, WHITE, "MiddleLeft"),
                label("honourNumberText", "", rect(TOP, (150, -30), (120, 60)), 40, GOLD)]
    for k in range(count):
        x = -220 + (k % 5) * 110
        y = -150 - (k // 5) * 140
        name = "Badge%d" % (k + 1)
        children.append(node(name, [rect(TOP, (x, y), (96, 120)), image([0.16, 0.22, 0.36, 1]),
                                    {"type": "OVButton", "isPlayerSound": True}], [
            node("Toggle", [stretch(), image([0.3, 0.3, 0.35, 1], "Images/Rank_main/Rank_Main_Rank3", raycast=False),
                            {"type": "OVToggle", "isOn": False, "interactable": False,
                             "graphic": "Panel/Pages/honourPage/Badge%d/Toggle/On" % (k + 1)}], [
                node("On", [stretch(), image(WHITE, "Images/Rank_main/Rank_Main_Rank1", raycast=False)]),
            ]),
            label("Level", str(k + 1), rect([0.5, 0], (0, 14), (90, 30)), 22),
        ]))
        badges.append(name + "/Toggle")
        buttons.append(name)
    return node("honourPage", [stretch(), {"type": "InsideHonourPageView", "honourNumberText": "honourNumberText",
                                           "badges": badges, "buttons": buttons}], children, active=False), badges, buttons


def switch(name, knob, y, caption, size=28):
    # A switch as players know it: the knob right and the track green while on (OVSwitch places
    # them from the toggle's state, however it was set).
    path = "Panel/Pages/settingPage/%s" % name
    return [label("Caption" + name, caption, rect(TOP, (-110, y), (340, 50 if size >= 28 else 64)), size, WHITE,
                  "MiddleLeft"),
            node(name, [rect(TOP, (225, y), (112, 56)), image([0.45, 0.48, 0.55, 1], "Images/Widget/Switch_Track"),
                        {"type": "OVToggle", "isOn": True},
                        {"type": "OVSwitch", "knob": path + "/" + knob, "track": path}], [
                node(knob, [rect(CENTER, (28, 0), (48, 48)), image(KNOB, "Images/Widget/Knob", raycast=False)]),
            ])]


def volume(name, y, caption):
    # The bar with a round handle at the value, and the value in percent beside it.
    path = "Panel/Pages/settingPage/%s" % name
    return [label("Caption" + name, caption, rect(TOP, (-150, y), (260, 50)), 28, WHITE, "MiddleLeft"),
            node(name, [rect(TOP, (110, y), (230, 16)), image([0.02, 0.04, 0.08, 1], "Images/Widget/Switch_Track"),
                        {"type": "Slider", "fillRect": path + "/Fill", "handleRect": path + "/Handle", "value": 1,
                         "interactable": True, "transition": "None"}],
                 [node("Fill", [stretch(), image([0.3, 0.7, 0.95, 1], "Images/Widget/Switch_Track", raycast=False)]),
                  node("Handle", [rect(CENTER, (0, 0), (40, 40)), image(KNOB, "Images/Widget/Knob", raycast=False)])]),
            label(name + "Value", "", rect(TOP, (270, y), (70, 40)), 24, GOLD, "MiddleRight")]


SETTING_FIELDS = ["musicEffectToggle", "backgroundMusicToggle", "m_MusicOn", "m_BackMusicOn", "musicVolumeSlider",
                  "effectsVolumeSlider", "fullScreenToggle", "versionText", "userId", "feedbackButton", "copyIdButton",
                  "accountInput", "accountButton", "notationUnits", "notationScientific", "notationEngineering",
                  "exportButton", "importButton", "copySecretButton", "languageEnglish", "languageChinese", "musicVolumeText",
                  "effectsVolumeText", "pauseInBackgroundToggle", "muteInBackgroundToggle"]
SETTING_PATHS = {"m_MusicOn": "musicEffectToggle/m_MusicOn", "m_BackMusicOn": "backgroundMusicToggle/m_BackMusicOn",
                 "notationUnits": "Notation/notationUnits", "notationScientific": "Notation/notationScientific",
                 "notationEngineering": "Notation/notationEngineering", "languageEnglish": "Language/languageEnglish",
                 "languageChinese": "Language/languageChinese", "musicVolumeText": "musicVolumeSliderValue",
                 "effectsVolumeText": "effectsVolumeSliderValue"}


def notation_choice(name, x, caption):
    path = "Panel/Pages/settingPage/Notation/" + name
    return node(name, [rect(CENTER, (x, 0), (180, 52)), image([0.16, 0.24, 0.42, 1]),
                       {"type": "OVToggle", "isOn": name == "notationUnits", "group": "Panel/Pages/settingPage/Notation",
                        "graphic": path + "/On"}], [
        node("On", [stretch(), image(TAB_ON, raycast=False)]),
        label("Caption", caption, stretch(), 24),
    ])


def language_choice(name, x, caption, on):
    # Each language is named in its own script, so a player finds theirs whichever is shown.
    path = "Panel/Pages/settingPage/Language/" + name
    return node(name, [rect(CENTER, (x, 0), (145, 52)), image([0.16, 0.24, 0.42, 1]),
                       {"type": "OVToggle", "isOn": on, "group": "Panel/Pages/settingPage/Language",
                        "graphic": path + "/On"}], [
        node("On", [stretch(), image(TAB_ON, raycast=False)]),
        label("Caption", caption, stretch(), 24),
    ])


def account_input(y):
    # Continuing on this computer an account played on another: its id is typed here.
    return node("accountInput", [rect(TOP, (-70, y), (420, 60)), image([0.95, 0.95, 0.97, 1]),
                                 {"type": "InputField", "textComponent": "Panel/Pages/settingPage/accountInput/Text",
                                  "placeholder": "Panel/Pages/settingPage/accountInput/Placeholder"}], [
        label("Placeholder", "Account key of your other device", stretch(10), 20, [0.5, 0.5, 0.55, 1], "MiddleLeft"),
        label("Text", "", stretch(10), 22, [0.1, 0.1, 0.15, 1], "MiddleLeft"),
    ])


def lowered(dy, nodes):
    # The rows below the window's own switches, moved down by dy to make room for them.
    for n in nodes:
        for c in n["components"]:
            if c.get("type") == "RectTransform":
                c["anchoredPosition"][1] -= dy
    return nodes


def setting_page():
    fields = {f: SETTING_PATHS.get(f, f) for f in SETTING_FIELDS}
    children = (switch("musicEffectToggle", "m_MusicOn", -40, "Sound effects")
                + switch("backgroundMusicToggle", "m_BackMusicOn", -100, "Music")
                + volume("musicVolumeSlider", -160, "Music volume")
                + volume("effectsVolumeSlider", -210, "Effects volume")
                + switch("fullScreenToggle", "Knob", -270, "Full screen")
                + switch("pauseInBackgroundToggle", "Knob", -330, "Pause when in the background", 22)
                + switch("muteInBackgroundToggle", "Knob", -390, "Mute in the background", 22)
                + lowered(120, [label("NotationCaption", "Numbers", rect(TOP, (-150, -335), (260, 44)), 28, WHITE, "MiddleLeft"),
                   node("Notation", [rect(TOP, (0, -385), (600, 52)), {"type": "ToggleGroup", "allowSwitchOff": False}], [
                       notation_choice("notationUnits", -195, "Suffixes"),
                       notation_choice("notationScientific", 0, "Scientific"),
                       notation_choice("notationEngineering", 195, "Engineering"),
                   ]),
                   label("LanguageCaption", "Language", rect(TOP, (-150, -455), (260, 50)), 28, WHITE, "MiddleLeft"),
                   node("Language", [rect(TOP, (135, -455), (300, 52)), {"type": "ToggleGroup", "allowSwitchOff": False}], [
                       language_choice("languageEnglish", -75, "English", True),
                       language_choice("languageChinese", 75, "中文", False),
                   ]),
                   label("SaveCaption", "Save", rect(TOP, (-150, -520), (260, 50)), 28, WHITE, "MiddleLeft"),
                   button("exportButton", rect(TOP, (55, -520), (170, 56)), BLUE, [label("Caption", "Export", stretch(), 26)]),
                   button("importButton", rect(TOP, (220, -520), (150, 56)), BLUE, [label("Caption", "Import", stretch(), 26)]),
                   label("IdCaption", "Account", rect(TOP, (-150, -585), (260, 50)), 28, WHITE, "MiddleLeft"),
                   # Clear of the copy buttons above it and the field below it.
                   label("userId", "", rect(TOP, (0, -634), (560, 30)), 20, GOLD),
                   # The id is what others see; the key (the account's secret) moves the game to another
                   # device, so it is copied and never shown.
                   button("copyIdButton", rect(TOP, (60, -585), (150, 56)), BLUE, [label("Caption", "Copy id", stretch(), 24)]),
                   button("copySecretButton", rect(TOP, (220, -585), (150, 56)), BLUE,
                          [label("Caption", "Copy key", stretch(), 24)]),
                   account_input(-681),
                   button("accountButton", rect(TOP, (220, -681), (120, 60)), GREEN, [label("Caption", "Use", stretch(), 26)]),
                   label("VersionCaption", "Version", rect(TOP, (-150, -748), (260, 50)), 28, WHITE, "MiddleLeft"),
                   label("versionText", "", rect(TOP, (20, -748), (120, 50)), 28, GOLD),
                   button("feedbackButton", rect(TOP, (210, -748), (180, 56)), GREEN, [label("Caption", "Feedback", stretch(), 26)])]))
    return node("settingPage", [stretch(), dict(type="InsideSettingPageView", **fields)], children, active=False)


def infomation_page_view():
    honour, badges, buttons = honour_page()
    pages = node("Pages", [rect(TOP, (0, -200), (600, 900))], [player_page(), honour, setting_page()])
    view_fields = dict(playerInfoToggle="Panel/Tabs/playerInfoToggle", honourToggle="Panel/Tabs/honourToggle",
                       settingToggle="Panel/Tabs/settingToggle", playerInfoPage="Panel/Pages/playerInfoPage",
                       honourPage="Panel/Pages/honourPage", settingPage="Panel/Pages/settingPage",
                       closeButton="Panel/closeButton")
    # The pages' widgets, for the console to reach as the view's own.
    for f in PLAYER_FIELDS:
        view_fields[f] = "Panel/Pages/playerInfoPage/" + PLAYER_PATHS.get(f, f)
    for f in SETTING_FIELDS:
        view_fields[f] = "Panel/Pages/settingPage/" + SETTING_PATHS.get(f, f)
    view_fields["avatarButton"] = "Panel/Pages/playerInfoPage/" + PICKER + "avatarButton"
    view_fields["avatarChoices"] = ["Panel/Pages/playerInfoPage/%spanel/avatar_%d" % (PICKER, k)
                                    for k in range(AVATARS)]
    view_fields["honourNumberText"] = "Panel/Pages/honourPage/honourNumberText"
    view_fields["badges"] = ["Panel/Pages/honourPage/" + b for b in badges]
    view_fields["buttons"] = ["Panel/Pages/honourPage/" + b for b in buttons]
    return node("InfomationPageView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.InfomationPage.InfomationPageView", **view_fields)],
        [backdrop(), panel((640, 1160), [
            label("Title", "Profile", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            node("Tabs", [rect(TOP, (0, 0), (600, 10)), {"type": "ToggleGroup", "allowSwitchOff": False}], [
                tab("playerInfoToggle", -200, "Player", True),
                tab("honourToggle", 0, "Honour", False),
                tab("settingToggle", 200, "Settings", False),
            ]),
            pages,
            close_button(),
        ])])


def edit_name_view():
    return node("EditNameView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.InfomationPage.EditNameView", inputField="Panel/inputField",
        submitButton="Panel/submitButton", closeButton="Panel/closeButton")],
        [backdrop(), panel((600, 460), [
            label("Title", "Rename", rect(TOP, (0, -50), (560, 60)), 40, GOLD),
            node("inputField", [rect(CENTER, (0, 30), (500, 80)), image([0.95, 0.95, 0.97, 1]),
                                {"type": "InputField", "textComponent": "Panel/inputField/Text",
                                 "placeholder": "Panel/inputField/Placeholder"}], [
                label("Placeholder", "Your name", stretch(12), 30, [0.5, 0.5, 0.55, 1], "MiddleLeft"),
                label("Text", "", stretch(12), 30, [0.1, 0.1, 0.15, 1], "MiddleLeft"),
            ]),
            label("Hint", "1 to 16 letters or digits", rect(CENTER, (0, -40), (500, 36)), 22),
            button("submitButton", rect(BOTTOM_C, (0, 50), (300, 80)), GREEN,
                   [label("Caption", "OK", stretch(), 32)], sprite="Images/Button/Button_13"),
            close_button(),
        ])])


BOTTOM_C = [0.5, 0]


def feedback_view():
    return node("FeedbackView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.InfomationPage.FeedbackView", inputField="Panel/inputField",
        sendButton="Panel/sendButton", closeButton="Panel/closeButton")],
        [backdrop(), panel((600, 520), [
            label("Title", "Feedback", rect(TOP, (0, -50), (560, 60)), 40, GOLD),
            label("Hint", "What do you like, what should change?", rect(TOP, (0, -120), (520, 40)), 24),
            node("inputField", [rect(CENTER, (0, 10), (520, 160)), image([0.95, 0.95, 0.97, 1]),
                                {"type": "InputField", "textComponent": "Panel/inputField/Text",
                                 "placeholder": "Panel/inputField/Placeholder"}], [
                label("Placeholder", "Your words", stretch(12), 26, [0.5, 0.5, 0.55, 1], "UpperLeft"),
                label("Text", "", stretch(12), 26, [0.1, 0.1, 0.15, 1], "UpperLeft"),
            ]),
            label("Note", "Kept in a file beside your save, with the game's version", rect(BOTTOM_C, (0, 150), (540, 36)), 20,
                  [0.7, 0.7, 0.75, 1]),
            button("sendButton", rect(BOTTOM_C, (0, 50), (300, 80)), GREEN, [label("Caption", "Send", stretch(), 32)]),
            close_button(),
        ])])

STAT_ROWS = [("playTimeText", "Time played"), ("coinsEarnedText", "Coins earned"),
             ("vehiclesBoughtText", "Vehicles bought"), ("mergesText", "Merges"), ("lapsText", "Laps"),
             ("bestIncomeText", "Best income per second")]
CHART_BARS = 36
CHART_W, CHART_H = 576, 300


def statistics_view():
    rows, fields = [], dict(closeButton="Panel/closeButton")
    for i, (name, caption) in enumerate(STAT_ROWS):
        y = -140 - i * 62
        rows.append(node("Row%d" % i, [rect(TOP, (0, y), (576, 54)), image(ROW, raycast=False)], [
            label("Caption", caption, rect(LEFT, (16, 0), (320, 50), pivot=[0, 0.5]), 26, WHITE, "MiddleLeft"),
            label(name, "", rect(RIGHT, (-16, 0), (240, 50), pivot=[1, 0.5]), 28, GOLD, "MiddleRight"),
        ]))
        fields[name] = "Panel/Row%d/%s" % (i, name)
    pitch = CHART_W / CHART_BARS
    bars = []
    for i in range(CHART_BARS):
        bars.append(node("Bar%d" % i, [rect(BOTTOM_LEFT_C, (2 + i * pitch, 8), (pitch - 4, 0), pivot=[0, 0]),
                                        image([0.35, 0.8, 0.4, 1], raycast=False)], active=False))
    fields["chartBars"] = ["Panel/Chart/Bar%d" % i for i in range(CHART_BARS)]
    fields["chartTopText"] = "Panel/Chart/chartTopText"
    fields["chartEmptyText"] = "Panel/Chart/chartEmptyText"
    chart = node("Chart", [rect(TOP, (0, -560), (CHART_W, CHART_H), pivot=[0.5, 1]), image([0.02, 0.04, 0.08, 0.8], raycast=False)],
                 bars + [label("chartTopText", "", rect(TOP_LEFT, (10, -6), (400, 36), pivot=[0, 1]), 22, GOLD, "UpperLeft"),
                         label("chartEmptyText", "No income yet", rect(CENTER, (0, 0), (400, 50)), 26, [0.7, 0.7, 0.75, 1])])
    return node("StatisticsView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.InfomationPage.StatisticsView", **fields)],
        [backdrop(), panel((640, 1000), [
            label("Title", "Statistics", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            *rows,
            label("ChartCaption", "Income per second, last 6 hours of play", rect(TOP, (0, -520), (576, 40)), 24),
            chart,
            label("ChartStart", "6 h ago", rect(TOP, (-220, -870), (140, 34)), 20, [0.7, 0.7, 0.75, 1], "MiddleLeft"),
            label("ChartEnd", "now", rect(TOP, (220, -870), (140, 34)), 20, [0.7, 0.7, 0.75, 1], "MiddleRight"),
            close_button(),
        ])])


BOTTOM_LEFT_C = [0, 0]

if __name__ == "__main__":
    write("Rank/RankView", rank_view())
    write("InfomationPage/InfomationPageView", infomation_page_view())
    write("InfomationPage/EditNameView", edit_name_view())
    write("InfomationPage/StatisticsView", statistics_view())
    write("InfomationPage/FeedbackView", feedback_view())
