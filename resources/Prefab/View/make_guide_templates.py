#!/usr/bin/env python3
"""Writes the template of the tutorial's screen.

Run from the repository root: python3 resources/Prefab/View/make_guide_templates.py
Four dim panels surround the highlight hole and take every touch outside it; the code places them
for each step. The dialogue sits above the panels, away from the hole; the unlock card in the middle."""
from make_view_templates import (BOTTOM, BOTTOM_LEFT, CENTER, GOLD, TOP_LEFT, WHITE, button, icon, label, node,
                                 rect, stretch, write)

DIM = [0, 0, 0, 0.55]
PLATE = [0.09, 0.14, 0.26, 0.97]
GREEN = [0.22, 0.66, 0.32, 1]
GREY = [0.35, 0.38, 0.45, 1]


def panel(name):
    return node(name, [rect(CENTER, (0, 0), (0, 0)), {"type": "Image", "color": DIM, "raycastTarget": True}])


def guide_view():
    # The code places and sizes the dialogue for each step and window; the coach sits inside its
    # top left corner and the words beside it, above the button.
    words = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [78, 46], "sizeDelta": [-204, -140]}
    dialogue = node("m_Dialogue", [rect(BOTTOM_LEFT, (0, 60), (660, 300)),
                                   {"type": "Image", "color": PLATE, "raycastTarget": True,
                                    "sprite": "Images/AlertPopup/alert_bg", "spriteSize": [64, 64],
                                    "imageType": "Sliced"}], [
        icon("Coach", "Images/Guide/Guide_Coach", rect(TOP_LEFT, (20, -20), (140, 140))),
        label("m_DialogLabel", "", words, 30, WHITE),
        button("m_DialogueBtn", rect(BOTTOM, (0, 24), (240, 80), pivot=[0.5, 0]), GREEN,
               [label("Caption", "OK", stretch(), 32)]),
    ], active=False)
    guide = node("m_Guide", [stretch()], [
        panel("rectTop"), panel("rectBottom"), panel("rectLeft"), panel("rectRight"),
        node("m_MinGuideEffect", [rect(CENTER, (0, 0), (120, 120)),
                                  {"type": "Image", "color": [1.0, 0.9, 0.3, 0.45], "raycastTarget": False,
                                   "sprite": "Images/Guide/Guide_Ring"}], active=False),
        node("m_Arrows", [rect(CENTER, (0, 0), (96, 120), pivot=[0.5, 1]),
                          {"type": "Image", "color": WHITE, "raycastTarget": False,
                           "sprite": "Images/Guide/Guide_Finger"}], active=False),
        node("m_DragArrows", [rect(CENTER, (0, 0), (96, 120), pivot=[0.5, 1]),
                              {"type": "Image", "color": WHITE, "raycastTarget": False,
                               "sprite": "Images/Guide/Guide_Hand"}], active=False),
        dialogue,
    ])
    unlock = node("m_Unlock", [stretch()], [
        node("Backdrop", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.7], "raycastTarget": True}]),
        node("m_UnlockMask", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.2], "raycastTarget": True}],
             active=False),
        label("Title", "New feature!", rect(CENTER, (0, 300), (600, 70)), 48, GOLD),
        icon("m_SystemIcon", None, rect(CENTER, (0, 0), (260, 260))),
        label("m_SysytemName", "", rect(CENTER, (0, -190), (600, 60)), 40),
        button("m_CloseUnlcok", rect(CENTER, (0, -300), (300, 90)), GREEN, [label("Caption", "Got it", stretch(), 32)]),
    ], active=False)
    fields = {k: v for k, v in {
        "m_Guide": "m_Guide", "m_Unlock": "m_Unlock", "rectTop": "m_Guide/rectTop",
        "rectBottom": "m_Guide/rectBottom", "rectLeft": "m_Guide/rectLeft", "rectRight": "m_Guide/rectRight",
        "m_Arrows": "m_Guide/m_Arrows", "m_DragArrows": "m_Guide/m_DragArrows", "m_Dialogue": "m_Guide/m_Dialogue",
        "m_DialogueBtn": "m_Guide/m_Dialogue/m_DialogueBtn", "m_DialogLabel": "m_Guide/m_Dialogue/m_DialogLabel",
        "m_MinGuideEffect": "m_Guide/m_MinGuideEffect", "m_UnlockMask": "m_Unlock/m_UnlockMask",
        "m_SystemIcon": "m_Unlock/m_SystemIcon", "m_SysytemName": "m_Unlock/m_SysytemName",
        "m_CloseUnlcok": "m_Unlock/m_CloseUnlcok"}.items()}
    # The guide lies over the screens it points at: it does not count as a view that hides them.
    component = {"type": "Com.Orvane.Scripts.Module.Guide.GuideView", "isFullScene": False, "countInView": False}
    component.update(fields)
    return node("GuideView", [stretch(), component], [guide, unlock])


if __name__ == "__main__":
    write("Guide/GuideView", guide_view())
