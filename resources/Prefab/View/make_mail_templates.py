#!/usr/bin/env python3
"""Writes the templates of the mail list, the mail popup and their cells.

Run from the repository root: python3 resources/Prefab/View/make_mail_templates.py
Both windows dim the board behind them and sit in a rounded panel on the 720 x 1280 canvas; the mail
popup opens over the list."""
from make_popup_templates import GREEN, backdrop, panel, view_component
from make_view_templates import (CENTER, GOLD, LEFT, RIGHT, TOP, TOP_LEFT, WHITE, button, icon, image, label, node,
                                 rect, stretch, write)

ROW = [0.16, 0.22, 0.36, 1]
RED = [0.75, 0.2, 0.2, 1]
SOFT = [0.8, 0.85, 0.95, 1]


def close_button(name="closeButton"):
    return button(name, rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), RED, [label("Caption", "X", stretch(), 36)])


def scroll_list(name, parent, r, cell, horizontal=False):
    layout = {"type": "HorizontalLayoutGroup" if horizontal else "VerticalLayoutGroup", "spacing": 10}
    if horizontal:
        layout["childAlignment"] = "MiddleCenter"
        content = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                   "sizeDelta": [0, 0]}
    else:
        content = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                   "sizeDelta": [0, 0]}
    return node(name, [r, image([0, 0, 0, 0.2]), {"type": "Mask"},
                       {"type": "ScrollRect", "content": parent + name + "/Content", "vertical": not horizontal,
                        "horizontal": horizontal},
                       {"type": "OVGridLayout", "itemRenderPath": cell}], [node("Content", [content, layout])])


def mail_cell():
    # Paths run from the cell, so each copy binds its own parts.
    return node("EmailViewRenderItem", [rect(TOP, (0, 0), (600, 130)), image(ROW), {
        "type": "EmailViewRenderItem", "contentText": "contentText", "unreadMark": "unreadMark",
        "attachmentMark": "attachmentMark"}], [
        icon("Icon", "Images/Common_Icon/Main_EnterIcon_Mail", rect(LEFT, (16, 0), (80, 80), pivot=[0, 0.5])),
        label("contentText", "", rect(LEFT, (112, 0), (380, 116), pivot=[0, 0.5]), 26, WHITE, "MiddleLeft"),
        icon("attachmentMark", "Images/RewardItems/Reward_Box", rect(RIGHT, (-16, 0), (72, 72), pivot=[1, 0.5])),
        node("unreadMark", [rect(TOP_LEFT, (4, -4), (76, 30), pivot=[0, 1]), image(RED, raycast=False)], [
            label("Caption", "New!", stretch(), 20),
        ]),
    ])


def reward_cell():
    return node("EmailRewardRenderItem", [rect(CENTER, (0, 0), (150, 170)), image(ROW), {
        "type": "EmailRewardRenderItem", "rewardImage": "rewardImage", "rewardText": "rewardText"}], [
        icon("rewardImage", None, rect(TOP, (0, -12), (96, 96), pivot=[0.5, 1])),
        label("rewardText", "", rect([0.5, 0], (0, 8), (146, 44), pivot=[0.5, 0]), 22, GOLD),
    ])


def email_view():
    return node("EmailView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Email.EmailView", closeButton="Panel/closeButton",
        emailScrollView="Panel/emailScrollView", noEmailNotice="Panel/noEmailNotice")],
        [backdrop(), panel((660, 1000), [
            label("Title", "Mail", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            scroll_list("emailScrollView", "Panel/", rect(CENTER, (0, -40), (620, 860)),
                        "Prefab/View/Email/EmailViewRenderItem"),
            label("noEmailNotice", "No mail yet", rect(CENTER, (0, 0), (560, 60)), 32, SOFT),
            close_button(),
        ])])


def email_content_view():
    return node("EmailContentView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Email.EmailContentView", titleText="Panel/titleText", timeText="Panel/timeText",
        contentText="Panel/contentText", rewardArea="Panel/rewardArea",
        rewardScrollView="Panel/rewardArea/rewardScrollView", rewardButton="Panel/rewardArea/rewardButton",
        closeButton="Panel/closeButton")],
        [backdrop(), panel((620, 900), [
            label("titleText", "", rect(TOP, (0, -56), (500, 60)), 38, GOLD),
            label("timeText", "", rect(TOP, (0, -110), (500, 36)), 22, SOFT),
            node("Sheet", [rect(TOP, (0, -150), (560, 360), pivot=[0.5, 1]), image([0.95, 0.95, 0.97, 0.08],
                                                                                raycast=False)]),
            label("contentText", "", rect(TOP, (0, -160), (530, 340), pivot=[0.5, 1]), 28, WHITE, "UpperLeft"),
            node("rewardArea", [rect(TOP, (0, -530), (580, 330), pivot=[0.5, 1])], [
                label("Caption", "Attachment", rect(TOP, (0, 0), (560, 44), pivot=[0.5, 1]), 28, GOLD),
                scroll_list("rewardScrollView", "Panel/rewardArea/", rect(TOP, (0, -50), (560, 180), pivot=[0.5, 1]),
                            "Prefab/View/Email/EmailRewardRenderItem", horizontal=True),
                button("rewardButton", rect(TOP, (0, -244), (300, 80), pivot=[0.5, 1]), GREEN,
                       [label("Caption", "Take", stretch(), 32)]),
            ], active=False),
            close_button(),
        ])])


if __name__ == "__main__":
    write("Email/EmailViewRenderItem", mail_cell())
    write("Email/EmailRewardRenderItem", reward_cell())
    write("Email/EmailView", email_view())
    write("Email/EmailContentView", email_content_view())
