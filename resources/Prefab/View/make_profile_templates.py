#!/usr/bin/env python3
"""Writes the templates of the leaderboard, the profile with its three pages and the rename popup.

Run from the repository root: python3 resources/Prefab/View/make_profile_templates.py"""
from make_popup_templates import GREEN, GREY, PLATE, backdrop, panel, view_component
from make_view_templates import (CENTER, GOLD, LEFT, RIGHT, TOP, TOP_LEFT, WHITE, button, icon, image, label,
                                 node, rect, stretch, text, write)

ROW = [0.13, 0.2, 0.36, 0.95]
MINE = [0.35, 0.27, 0.08, 0.95]
RED = [0.75, 0.2, 0.2, 1]


def close_button(name="closeButton"):
    return button(name, rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), RED, [label("Caption", "X", stretch(), 36)])


def entry(name, r, color, component):
    # Medal or place on the left, avatar, name, income on the right.
    return node(name, [r, image(color, raycast=False), component], [
        icon("rankImage", None, rect(LEFT, (12, 0), (72, 72), pivot=[0, 0.5])),
        label("rankNumText", "", rect(LEFT, (12, 0), (72, 72), pivot=[0, 0.5]), 30),
        icon("userImage", None, rect(LEFT, (96, 0), (72, 72), pivot=[0, 0.5])),
        label("userNameText", "", rect(LEFT, (182, 0), (230, 60), pivot=[0, 0.5]), 28, WHITE, "MiddleLeft"),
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


if __name__ == "__main__":
    write("Rank/RankView", rank_view())
