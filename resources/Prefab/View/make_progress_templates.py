#!/usr/bin/env python3
"""Writes the templates of the task window, the level-up window, the lucky wheel and their cells.

Run from the repository root: python3 resources/Prefab/View/make_progress_templates.py
The windows dim the board behind them and sit in a rounded panel on the 720 x 1280 canvas."""
from make_popup_templates import BLUE, FIT, GREEN, GREY, PLATE, backdrop, panel, view_component, wide_button
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, RIGHT, TOP, WHITE, button, icon, image, label, node, rect,
                                 slider, stretch, write)

CELL = (600, 150)
PURPLE_BUTTON = [0.55, 0.3, 0.85, 1]
GREEN_TEXT = [0.5, 1.0, 0.55, 1]


def close_button(name):
    return button(name, rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
        label("Caption", "X", stretch(), 36),
    ])


def task_cell():
    # Every path runs from the cell, so each copy binds its own parts.
    return node("TaskViewRenderItem", [rect(TOP, (0, 0), CELL), {
        "type": "TaskViewRenderItem", "title": "title", "titleText": "title/titleText", "infoItem": "infoItem",
        "descText": "infoItem/descText", "completeBar": "infoItem/completeBar",
        "taskNumText": "infoItem/taskNumText", "rewardIconImage": "infoItem/Reward/rewardIconImage",
        "rewardNumText": "infoItem/Reward/rewardNumText", "getButton": "infoItem/getButton"}], [
        node("title", [stretch()], [label("titleText", "", stretch(), 40, GOLD)]),
        node("infoItem", [stretch(6), image([0.16, 0.22, 0.36, 1], raycast=False)], [
            label("descText", "", rect(LEFT, (130, 24), (300, 50), pivot=[0, 0.5]), 26, WHITE, "MiddleLeft"),
            slider("completeBar", rect(LEFT, (130, -24), (240, 22), pivot=[0, 0.5]), GREEN, [0.08, 0.1, 0.16, 1],
                   parent="infoItem/"),
            label("taskNumText", "", rect(LEFT, (380, -24), (110, 40), pivot=[0, 0.5]), 24, WHITE, "MiddleLeft"),
            node("Reward", [rect(LEFT, (14, 0), (110, 130))], [
                # The cell sizes the icon 200 wide; drawn at 0.4 it fits the 110-wide reward box.
                dict(icon("rewardIconImage", None, rect(CENTER, (0, 12), (90, 90))),
                     transform={"scale": [0.4, 0.4, 1]}),
                label("rewardNumText", "", rect(CENTER, (0, -48), (110, 34)), 24, GOLD),
            ]),
            button("getButton", rect(RIGHT, (-12, 0), (120, 70), pivot=[1, 0.5]), GREEN, [
                label("Caption", "Get", stretch(), 30),
            ]),
        ]),
    ])


def task_view():
    return node("TaskView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Task.TaskView", taskScrollView="Panel/taskScrollView",
        exitButton="Panel/exitButton")],
        [backdrop(), panel((660, 1000), [
            label("Title", "Tasks", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            node("taskScrollView", [rect(CENTER, (0, -40), (620, 860)), image([0, 0, 0, 0.2]), {"type": "Mask"},
                                    {"type": "ScrollRect", "content": "Panel/taskScrollView/Content",
                                     "vertical": True, "horizontal": False},
                                    {"type": "OVGridLayout", "itemRenderPath": "Prefab/View/Task/TaskViewRenderItem"}], [
                node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "sizeDelta": [0, 0]}, {"type": "VerticalLayoutGroup", "spacing": 8}]),
            ]),
            close_button("exitButton"),
        ])])


def level_up_cell():
    return node("LevelUpRewardAreaItemView", [rect(TOP, (0, 0), (520, 96)), {
        "type": "LevelUpRewardAreaItemView", "itemImage": "itemImage", "itemName": "itemName", "itemNum": "itemNum",
        "itemFloorNum": "itemFloorNum"}, image([0.16, 0.22, 0.36, 1], raycast=False)], [
        icon("itemImage", None, rect(LEFT, (50, 0), (76, 76))),
        label("itemName", "", rect(LEFT, (110, 0), (200, 50), pivot=[0, 0.5]), 30, WHITE, "MiddleLeft"),
        label("itemNum", "", rect(RIGHT, (-24, 0), (180, 50), pivot=[1, 0.5]), 32, GREEN_TEXT, "MiddleRight"),
        label("itemFloorNum", "", rect(RIGHT, (-24, 0), (220, 50), pivot=[1, 0.5]), 32, GOLD, "MiddleRight"),
    ])


def diamond_mark(k):
    x = 0 if k == 0 else 150 * k
    return node("LevelDiamondMark_%d" % k, [rect([0, 0.5], (x, 0), (64, 64)),
                                              image([1, 1, 1, 1], "Images/LevelUp_main/LevelUp_Icon_diamonds_02",
                                                    raycast=False)], [
        label("LevelRewardNumText", "", rect(BOTTOM, (0, -24), (120, 34)), 22),
        label("GetTitleText", "", rect(TOP, (0, 22), (140, 30)), 20, GOLD),
    ])


def level_up_view():
    bar = "Panel/Progress/levelUpScrollbar"
    return node("LevelUpView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.LevelUp.LevelUpView", levelNumText="Panel/Badge/levelNumText",
        rewardView="Panel/rewardView", levelUpScrollbar=bar, closeButton="Panel/closeButton",
        tHaloEffect="Panel/Badge/tHaloEffect", tUpgradeEffect="Panel/Badge/tUpgradeEffect",
        **{"LevelDiamondMark_%d" % k: bar + "/LevelDiamondMark_%d" % k for k in range(4)})],
        [backdrop(), panel((640, 980), [
            label("Title", "Level up!", rect(TOP, (0, -50), (560, 60)), 46, GOLD),
            node("Badge", [rect(TOP, (0, -190), (180, 180)), image([0.95, 0.7, 0.2, 1], raycast=False)], [
                node("tHaloEffect", [rect(CENTER, (0, 0), (10, 10))]),
                node("tUpgradeEffect", [rect(CENTER, (0, 0), (10, 10))]),
                label("levelNumText", "", stretch(), 80, WHITE),
            ]),
            node("Progress", [rect(TOP, (0, -360), (460, 110))], [
                node("levelUpScrollbar", [rect(CENTER, (0, 0), (450, 22)), image([0.08, 0.1, 0.16, 1], raycast=False),
                                          {"type": "Slider", "fillRect": bar + "/Fill", "value": 0,
                                           "interactable": False, "transition": "None"}], [
                    node("Fill", [stretch(), image(BLUE, raycast=False)]),
                ] + [diamond_mark(k) for k in range(4)]),
            ]),
            # Below the milestone marks and their level texts.
            node("rewardView", [rect(CENTER, (0, -170), (540, 330)), {"type": "ScrollRect",
                                                                      "content": "Panel/rewardView/Content",
                                                                      "vertical": True, "horizontal": False},
                                {"type": "OVGridLayout",
                                 "itemRenderPath": "Prefab/View/LevelUp/LevelUpRewardAreaItemView"}], [
                node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "sizeDelta": [0, 0]}, {"type": "VerticalLayoutGroup", "spacing": 8}]),
            ]),
            wide_button("closeButton", (0, -400), GREEN, "OK"),
        ])])


def wheel():
    # The wheel sways by its clips; the disc inside it turns to the drawn slice (TurntableWheel) and
    # carries each row's prize, upright when its slice is under the pointer at the top.
    disc = "Panel/wheel/disc"
    slices = []
    fields = {}
    for k in range(8):
        # Sector k of the painted disc runs clockwise from the disc's right: its middle is at
        # -(45k + 22.5) degrees, and the slice's up points outwards along it.
        slices.append(dict(node("slice%d" % k, [rect(CENTER, (0, 0), (110, 340))], [
            icon("icon", None, rect(CENTER, (0, 98), (50, 50))),
            label("amount", "", rect(CENTER, (0, 140), (104, 26)), 17, WHITE),
        ]), transform={"rotation": [0, 0, -(45 * k + 22.5) - 90]}))
        fields["icon%d" % k] = "%s/slice%d/icon" % (disc, k)
        fields["amount%d" % k] = "%s/slice%d/amount" % (disc, k)
    return node("wheel", [rect(CENTER, (0, 175), (400, 400)), WHEEL_CLIPS], [
        # At rest on the middle of slice 0 until the first spin (a turn of 112.5 degrees).
        dict(node("disc", [stretch(), image(WHITE, "Images/Turntable_main/Turntable_Wheel", raycast=False),
                           dict({"type": "TurntableWheel"}, **fields)], slices),
             transform={"rotation": [0, 0, 112.5]}),
    ])


def pointer():
    return node("pointer", [rect(CENTER, (0, 365), (70, 70)),
                            image(WHITE, "Images/Turntable_main/Turntable_Pointer", raycast=False)])


# The wheel sways a little at rest ("stand", looped) and swells while a spin turns its disc ("open",
# once, as long as the popup's openTimeLimit); the glow behind it
# pulses and turns (one ray apart per loop, so the loop does not show) while it shows.
WHEEL_CLIPS = {"type": "ClipPlayer", "clip": "stand", "clips": [
    {"name": "stand", "length": 2.4, "wrap": "Loop",
     "tracks": {"rotation": [[0, 0], [0.6, 3, "out"], [1.8, -3, "inOut"], [2.4, 0, "in"]]}},
    {"name": "open", "length": 3.0, "wrap": "Once",
     "tracks": {"scale": [[0, 1], [0.3, 1.06, "out"], [2.6, 1.06], [3.0, 1, "inOut"]]}},
]}
EFFECT_CLIPS = {"type": "ClipPlayer", "clip": "shine", "clips": [
    {"name": "shine", "length": 0.8, "wrap": "Loop",
     "tracks": {"alpha": [[0, 0.6], [0.4, 1, "inOut"], [0.8, 0.6, "inOut"]],
                "scale": [[0, 0.96], [0.4, 1.04, "inOut"], [0.8, 0.96, "inOut"]],
                "rotation": [[0, 0], [0.8, 30]]}},
]}
STRIP = "Panel/InfiniteScrollArea"


def reward_strip():
    # The strip and its copies scroll left under the mask; each item shows one reward of the table.
    item = STRIP + "/Content/Item"
    return node("InfiniteScrollArea", [rect(CENTER, (0, -95), (600, 120)), image([0, 0, 0, 0.25], raycast=False),
                                       {"type": "Mask"},
                                       {"type": "InfiniteScrollArea", "itemWidth": 110, "itemDistance": 20,
                                        "moveType": 0, "moveSpeed": 40, "content": STRIP + "/Content",
                                        "templete": item}], [
        node("Content", [rect(CENTER, (0, 0), (600, 120))], [
            node("Item", [rect(CENTER, (0, 0), (110, 110)), image([0.16, 0.22, 0.36, 1], raycast=False),
                          {"type": "TurntableRewardItem", "rewardIcon": item + "/rewardIcon",
                           "rewardText": item + "/rewardText"}], [
                icon("rewardIcon", None, rect(CENTER, (0, 14), (64, 64))),
                label("rewardText", "", rect(BOTTOM, (0, 18), (108, 30)), 18, GOLD),
            ], active=False),
        ]),
    ])


def turntable_view():
    return node("TurntableView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Turntable.TurntableView", freeButton="Panel/freeButton",
        freeButtonCostText="Panel/freeButton/freeButtonCostText", costButton="Panel/costButton",
        closeButton="Panel/closeButton", countdownText="Panel/countdownText", realTime="Panel",
        openAnimation="Panel/wheel", wheel="Panel/wheel/disc", effect="Panel/effect", effectAnimator="Panel/effect",
        InfiniteScrollArea=STRIP, openTimeLimit=3.0),
        ],
        [backdrop(), node("Panel", [rect(CENTER, (0, 0), (640, 1000)),
                                    {"type": "Image", "color": PLATE, "raycastTarget": True,
                                     "sprite": "Images/AlertPopup/alert_bg", "spriteSize": [64, 64],
                                     "imageType": "Sliced"},
                                    {"type": "TurntableRealTime", "LimitLength": 3,
                                     # A used free spin comes back 30 minutes (in 100 ns ticks) after
                                     # the one before it.
                                     "ResetDeltaTime": 30 * 60 * 10_000_000}, FIT], [
            label("Title", "Lucky wheel", rect(TOP, (0, -50), (560, 60)), 46, GOLD),
            node("effect", [rect(CENTER, (0, 175), (460, 460)),
                            image(WHITE, "Images/Turntable_main/Turntable_Glow", raycast=False), EFFECT_CLIPS],
                 active=False),
            wheel(),
            pointer(),
            reward_strip(),
            label("countdownText", "", rect(CENTER, (0, -180), (600, 40)), 24),
            button("freeButton", rect(CENTER, (0, -262), (420, 96)), BLUE, [
                label("Caption", "Free spin", rect(CENTER, (0, 10), (300, 44)), 30),
                label("freeButtonCostText", "(3/3)", rect(CENTER, (0, -22), (300, 30)), 22, GOLD),
            ]),
            wide_button("costButton", (0, -375), PURPLE_BUTTON, "Spin", "Images/Common/Diamond", "for 5 diamonds"),
            close_button("closeButton"),
        ])])


if __name__ == "__main__":
    write("Turntable/TurntableView", turntable_view())
    write("LevelUp/LevelUpView", level_up_view())
    write("LevelUp/LevelUpRewardAreaItemView", level_up_cell())
    write("Task/TaskView", task_view())
    write("Task/TaskViewRenderItem", task_cell())
