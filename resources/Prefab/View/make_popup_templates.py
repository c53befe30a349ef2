#!/usr/bin/env python3
"""Writes the templates of the reward page, the special-reward banner, the offline popup and the
speed-up popup.

Run from the repository root: python3 resources/Prefab/View/make_popup_templates.py
Popups dim the board behind them (the backdrop takes the touches) and sit in a rounded, opaque panel in
the middle of the 720 x 1280 canvas, which shrinks to fit a shorter window (PanelFit); the banner slides
across the top without taking touches."""
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, PANEL, TOP, WHITE, button, icon, label, node,
                                 rect, stretch, write)

# Dark enough that the page behind reads as dimmed; the panel itself is opaque, so nothing of the page
# shows through it as if it were part of the popup.
DIM = [0, 0, 0, 0.7]
PLATE = [0.09, 0.14, 0.26, 1]
# Keeps a panel inside the window and clear of the advertisement banner's 44-unit strip.
FIT = {"type": "PanelFit", "margin": 16, "reserveBottom": 44}
# A window-sized page (the shop, the diamonds) is the whole portrait canvas: it fills a portrait window
# edge to edge and becomes a column in the middle of a wide one. Its lowest 44 units hold no button, so
# they may lie over the banner's strip.
WINDOW_FIT = {"type": "PanelFit", "margin": 0, "reserveBottom": 44, "padBottom": 44}
GREEN = [0.22, 0.66, 0.32, 1]
BLUE = [0.2, 0.45, 0.9, 1]
PURPLE = [0.55, 0.3, 0.85, 1]
GREY = [0.35, 0.38, 0.45, 1]


def backdrop():
    return node("Backdrop", [stretch(), {"type": "Image", "color": DIM, "raycastTarget": True}])


def panel(size, children, pos=(0, 0)):
    return node("Panel", [rect(CENTER, pos, size), {"type": "Image", "color": PLATE, "raycastTarget": True,
                                                    "sprite": "Images/AlertPopup/alert_bg", "spriteSize": [64, 64], "imageType": "Sliced"},
                         FIT],
                children)


def wide_button(name, pos, color, caption, sprite_icon=None, note=""):
    children = [label("Caption", caption, rect(CENTER, (24 if sprite_icon else 0, 8 if note else 0), (300, 44)), 30)]
    if sprite_icon:
        children.append(icon("Icon", sprite_icon, rect(LEFT, (20, 0), (56, 56), pivot=[0, 0.5])))
    if note:
        children.append(label("Note", note, rect(CENTER, (24 if sprite_icon else 0, -22), (300, 30)), 22, GOLD))
    return button(name, rect(CENTER, pos, (420, 96)), color, children)


def view_component(full_name, **fields):
    c = {"type": full_name, "isFullScene": False}
    c.update(fields)
    return c


def offline_view():
    return node("OfflineView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Offline.OfflineView", m_NumText="Panel/Amount/m_NumText",
        m_CloseButton="Panel/m_CloseButton", m_ADButton="Panel/m_ADButton", m_DiamondButton="Panel/m_DiamondButton")],
        [backdrop(), panel((600, 760), [
            label("Title", "Welcome back!", rect(TOP, (0, -56), (560, 60)), 44, GOLD),
            label("Subtitle", "Your karts kept racing while you were away", rect(TOP, (0, -112), (560, 40)), 24),
            icon("Coins", "Images/RewardItems/Reward_Coins", rect(CENTER, (0, 150), (150, 150))),
            node("Amount", [rect(CENTER, (0, 40), (460, 70))], [
                label("m_NumText", "0", stretch(), 52, GOLD),
            ]),
            wide_button("m_DiamondButton", (0, -70), PURPLE, "Collect x3", "Images/Common/Diamond", "for 5 diamonds"),
            wide_button("m_ADButton", (0, -180), BLUE, "Collect x2", "Images/Common_Icon/Main_EnterIcon_Time",
                        "after a sponsor break"),
            wide_button("m_CloseButton", (0, -290), GREY, "Collect"),
        ])])


def reward_page_view():
    return node("RewardPageView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Reward.RewardPageView", rewardIcon="Panel/rewardIcon",
        rewardText="Panel/rewardText", rewardButton="Panel/rewardButton")],
        [backdrop(), panel((600, 820), [
            label("Title", "Reward", rect(TOP, (0, -56), (560, 60)), 44, GOLD),
            icon("rewardIcon", None, rect(CENTER, (0, 90), (500, 500))),
            label("rewardText", "", rect(CENTER, (0, -220), (560, 60)), 38),
            wide_button("rewardButton", (0, -320), GREEN, "Claim"),
        ])])


def special_reward_view():
    # The picture is 300 wide by the reward rules; the text sits beside it.
    content = node("content", [rect(TOP, (0, 0), (680, 320)), {"type": "Image", "color": PANEL, "raycastTarget": False,
                                                              "sprite": "Images/AlertPopup/alert_bg", "spriteSize": [64, 64],
                                                              "imageType": "Sliced"}], [
        icon("rewardImage", None, rect(LEFT, (20, 0), (300, 300), pivot=[0, 0.5])),
        label("rewardText", "", rect(LEFT, (340, 0), (320, 90), pivot=[0, 0.5]), 44, GOLD, "MiddleLeft"),
    ])
    # The banner rides below the top bar; start and end sit one canvas width off each side.
    strip = node("Strip", [rect(TOP, (0, -200), (680, 320))], [
        content,
        node("start", [rect(TOP, (-760, 0), (10, 10))]),
        node("end", [rect(TOP, (760, 0), (10, 10))]),
    ])
    return node("SpecialRewardView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Reward.SpecialRewardView", countInView=False, rewardImage="Strip/content/rewardImage",
        rewardText="Strip/content/rewardText", content="Strip/content", start="Strip/start", end="Strip/end",
        countDownTime=2.5)], [strip])


def phase_award():
    return node("m_PhaseAward", [rect(CENTER, (0, 0), (110, 130)), {"type": "Image", "color": [0.1, 0.2, 0.4, 0.95]},
                                 {"type": "OVButton"},
                                 {"type": "PhaseAwardItem", "m_image": "Icon", "m_Num": "Num"}], [
        icon("Icon", None, rect(TOP, (0, -8), (84, 84))),
        label("Num", "", rect(BOTTOM, (0, -40), (220, 50)), 40, GOLD),
    ], active=False)


def speed_up_view():
    # The phase icons sit on a plane scaled to the bar: positions phase x 590 - 1100 of a 1,770-unit
    # bar (one sixth = 295) fit the 560-pixel slider at 560 / 1770.
    scale = 560.0 / 1770.0
    bar = node("m_TimeSlider", [rect(CENTER, (0, 60), (560, 34)), {"type": "Image", "color": [0.02, 0.04, 0.08, 1],
                                                                   "raycastTarget": False},
                                {"type": "Slider", "fillRect": "Panel/m_TimeSlider/Fill", "value": 0,
                                 "interactable": False, "transition": "None"}], [
        node("Fill", [stretch(), {"type": "Image", "color": [0.3, 0.85, 0.35, 1], "raycastTarget": False}]),
        node("m_Effect", [stretch(-6), {"type": "Image", "color": [1, 0.9, 0.3, 0.35], "raycastTarget": False}],
             active=False),
        node("m_PhaseParent", [rect(CENTER, (-80 * scale, 0), (10, 10)),
                               ], []),
    ])
    bar["children"][2]["transform"] = {"scale": [scale, scale, 1]}
    return node("SpeedUpView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpView", m_SpeedUpButton="Panel/m_SpeedUpButton",
        m_VideoButton="Panel/m_VideoButton", m_ExitButton="Panel/m_ExitButton", m_TimeSlider="Panel/m_TimeSlider",
        m_TimeText="Panel/m_TimeText", m_PhaseAward="Templates/m_PhaseAward",
        m_PhaseParent="Panel/m_TimeSlider/m_PhaseParent", m_Effect="Panel/m_TimeSlider/m_Effect")],
        [backdrop(), panel((640, 760), [
            label("Title", "Speed Up", rect(TOP, (0, -56), (560, 60)), 44, GOLD),
            label("Subtitle", "Every kart runs 1.5x faster while the boost lasts", rect(TOP, (0, -110), (600, 40)), 24),
            icon("Icon", "Images/Common_Icon/Main_EnterIcon_SpeedUp", rect(CENTER, (-120, 165), (96, 96))),
            label("m_TimeText", "00:00", rect(CENTER, (40, 165), (240, 64)), 52),
            bar,
            label("Hint", "Reach a mark to claim its reward, once a day", rect(CENTER, (0, -128), (600, 34)), 22),
            wide_button("m_SpeedUpButton", (0, -190), PURPLE, "+150 s", "Images/Common/Diamond", "for 3 diamonds"),
            wide_button("m_VideoButton", (0, -300), BLUE, "+150 s", "Images/Common_Icon/Main_EnterIcon_Time",
                        "after a sponsor break"),
            button("m_ExitButton", rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
                label("Caption", "X", stretch(), 36),
            ]),
        ]), node("Templates", [stretch()], [phase_award()], active=False)])


if __name__ == "__main__":
    write("Offline/OfflineView", offline_view())
    write("Reward/RewardPageView", reward_page_view())
    write("Reward/SpecialRewardView", special_reward_view())
    write("SpeedUp/SpeedUpView", speed_up_view())
