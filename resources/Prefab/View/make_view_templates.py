#!/usr/bin/env python3
"""Writes the templates of the loading screen and the main page.

Run from the repository root: python3 resources/Prefab/View/make_view_templates.py
The canvas is laid out at 720 x 1280; positions are relative to each node's anchor."""
import json
import os

from text_keys import add_keys, english_keys

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = [1, 1, 1, 1]
GOLD = [1.0, 0.84, 0.25, 1]
PANEL = [0.06, 0.1, 0.18, 0.78]
CLEAR = [0, 0, 0, 0]

TOP_LEFT, TOP, TOP_RIGHT = [0, 1], [0.5, 1], [1, 1]
LEFT, CENTER, RIGHT = [0, 0.5], [0.5, 0.5], [1, 0.5]
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = [0, 0], [0.5, 0], [1, 0]


def write(rel, node):
    path = os.path.join(HERE, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    add_keys(node, english_keys())
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, ensure_ascii=False, indent=1)
        f.write("\n")


def rect(anchor=CENTER, pos=(0, 0), size=(100, 100), pivot=None):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
            "pivot": pivot if pivot is not None else anchor, "anchoredPosition": list(pos), "size": list(size)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


# Plates and buttons are drawn nine-sliced: their rounded corners keep their radius at any size
# instead of stretching into ovals. The sizes are those their sprites are painted at.
SLICED_SPRITES = {"Images/AlertPopup/alert_bg": [64, 64], "Images/Button/": [240, 96]}


def sliced(c):
    for prefix, size in SLICED_SPRITES.items():
        if c.get("sprite", "").startswith(prefix) and "imageType" not in c:
            c["imageType"] = "Sliced"
            c.setdefault("spriteSize", size)
    return c


def image(color=WHITE, sprite=None, raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return sliced(c)


def text(value, size=28, color=WHITE, align="MiddleCenter"):
    return {"type": "OVText", "m_lanText": value, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def label(name, value, r, size=28, color=WHITE, align="MiddleCenter"):
    return node(name, [r, text(value, size, color, align)])


def icon(name, sprite, r):
    return node(name, [r, image(WHITE, sprite, raycast=False)])


def button(name, r, color, children, sprite=None, sound=True):
    return node(name, [r, image(color, sprite), {"type": "OVButton", "isPlayerSound": sound}], children)


def coin_counter(r, size=32):
    # The player's gold, live, on a window that spends it ("CoinCounter" follows every change).
    return node("CoinCounter", [r, image([0.02, 0.04, 0.08, 0.85], raycast=False)], [
        icon("Icon", "Images/Common/gold_24", rect(LEFT, (4, 0), (50, 50), pivot=[0, 0.5])),
        node("m_CoinText", [rect(LEFT, (60, 0), (r["size"][0] - 66, r["size"][1] - 4), pivot=[0, 0.5]),
                            text("0", size, GOLD, "MiddleLeft"), {"type": "CoinCounter"}]),
    ])


def slider(name, r, fill_color, back_color, value=0.0, parent=""):
    # Template paths run from the template's root, so the fill's path names the slider's parents.
    return node(name, [r, image(back_color, raycast=False),
                       {"type": "Slider", "fillRect": parent + name + "/Fill", "value": value, "interactable": False,
                        "transition": "None"}],
                [node("Fill", [stretch(), image(fill_color, raycast=False)])])


def loading_view():
    return node("LoadingView", [
        stretch(),
        {"type": "Com.Orvane.Scripts.Module.Loading.LoadingView", "loadingSlider": "Slider",
         "backgroundImage": "Background", "percentText": "Percent", "minloadTime": 0.01},
    ], [
        node("Background", [stretch(), image([0.07, 0.12, 0.22, 1])]),
        node("Stripe", [rect(CENTER, (0, 120), (720, 240)), image([0.12, 0.2, 0.34, 1], raycast=False)]),
        icon("Car", "Images/Hero_main/hero_1", rect(CENTER, (0, 140), (220, 132))),
        label("Title", "LapMerge", rect(CENTER, (0, 330), (640, 120)), 84, GOLD),
        label("Subtitle", "Merge. Race. Earn.", rect(CENTER, (0, 250), (640, 50)), 32),
        slider("Slider", rect(BOTTOM, (0, 220), (520, 30)), [0.3, 0.85, 0.35, 1], [0.02, 0.04, 0.08, 1]),
        label("Percent", "0%", rect(BOTTOM, (0, 170), (200, 40)), 26),
        label("Loading", "Loading…", rect(BOTTOM, (0, 270), (520, 40)), 28),
    ])


def main_page_item(name):
    # A feature button: round plate, icon, caption under it, a counter in the corner.
    return node(name, [rect(CENTER, (0, 0), (104, 128)), {"type": "MainPageItem", "m_Image": "Plate/Icon",
                                                           "m_SystemName": "Caption", "num": "Num",
                                                           "button": "Plate"}], [
        node("Plate", [rect(TOP, (0, 0), (96, 96)), image([0.13, 0.32, 0.62, 0.92]), {"type": "OVButton"}], [
            icon("Icon", None, rect(CENTER, (0, 0), (72, 72))),
        ]),
        label("Caption", "", rect(BOTTOM, (0, 0), (120, 30)), 20),
        node("Num", [rect(TOP_RIGHT, (10, 4), (96, 26)), image([0.85, 0.2, 0.2, 1], raycast=False)], [
            label("Text", "", stretch(), 16),
        ], active=False),
    ], active=False)


def buff_item():
    return node("m_BuffItem", [rect(TOP_LEFT, (0, 0), (210, 44), pivot=[0, 1]),
                               image([0.05, 0.05, 0.1, 0.7], raycast=False),
                               {"type": "BuffItem", "img": "Icon", "txt": "Text"}], [
        icon("Icon", None, rect(LEFT, (6, 0), (36, 36), pivot=[0, 0.5])),
        label("Text", "", rect(LEFT, (50, 0), (156, 40), pivot=[0, 0.5]), 24, GOLD, "MiddleLeft"),
    ], active=False)


def column(name, anchor, pos, pivot):
    return node(name, [rect(anchor, pos, (110, 560), pivot=pivot),
                       {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter"}])


def main_page_view():
    fields = {
        "type": "Com.Orvane.Scripts.Module.MainPage.MainPageView",
        "m_CoinText": "TopBar/Coins/m_CoinText", "m_TimeText": "m_SpeedButton/m_TimeText",
        "m_SpeedImage": "m_SpeedButton/m_SpeedImage", "m_RoleName": "TopBar/m_RoleName",
        "m_RoleLevel": "TopBar/m_RoleLevel", "m_SecGain": "TopBar/m_SecGain",
        "m_Currency": "TopBar/Currency/m_Currency", "m_Diamond": "TopBar/m_DiamondButton/m_Diamond",
        "m_BuyText": "m_BuyButton/Price/m_BuyText", "m_DiamondButton": "TopBar/m_DiamondButton",
        "m_CurrencyButton": "TopBar/Currency", "m_RoleButton": "TopBar/m_RoleButton", "m_BuyButton": "m_BuyButton", "m_HeroImage": "m_BuyButton/m_HeroImage",
        "m_BigCoin": "m_BigCoin", "m_ShopButton": "m_ShopButton", "m_SpeedButton": "m_SpeedButton", "m_MergeAllButton": "m_MergeAllButton",
        "m_ActionGrid": "m_ActionGrid", "m_ActionItem": "Templates/m_ActionItem",
        "m_TaskGrid": "m_TaskGrid", "m_TaskItem": "Templates/m_TaskItem",
        "m_BuffGrid": "m_BuffGrid", "m_BuffItem": "Templates/m_BuffItem",
        "m_ExpSlider": "TopBar/m_ExpSlider", "m_Delete": "m_Delete",
    }
    return node("MainPageView", [stretch(), fields], [
        node("TopBar", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "anchoredPosition": [0, 0], "sizeDelta": [0, 186]}, image(PANEL)], [
            # The player's chosen avatar, which opens the profile.
            node("m_RoleButton", [rect(TOP_LEFT, (16, -16), (112, 112)), image(WHITE, "Images/Setting_main/UsePicEg"),
                                  {"type": "OVButton", "isPlayerSound": True}, {"type": "PlayerAvatarImage"}]),
            label("m_RoleName", "", rect(TOP_LEFT, (140, -18), (200, 40)), 22, WHITE, "MiddleLeft"),
            label("m_RoleLevel", "", rect(TOP_LEFT, (140, -60), (190, 34)), 24, GOLD, "MiddleLeft"),
            slider("m_ExpSlider", rect(TOP_LEFT, (140, -104), (180, 18)), [0.35, 0.8, 1.0, 1], [0.02, 0.04, 0.08, 1],
                   parent="TopBar/"),
            node("Coins", [rect(TOP, (20, -16), (250, 58)), image([0.02, 0.04, 0.08, 0.85], raycast=False)], [
                icon("Icon", "Images/Common/gold_24", rect(LEFT, (4, 0), (50, 50), pivot=[0, 0.5])),
                label("m_CoinText", "0", rect(LEFT, (60, 0), (184, 54), pivot=[0, 0.5]), 34, GOLD, "MiddleLeft"),
            ]),
            label("m_SecGain", "", rect(TOP, (20, -84), (250, 36)), 24, [0.75, 1, 0.6, 1]),
            button("m_DiamondButton", rect(TOP_RIGHT, (-16, -16), (176, 58)), [0.02, 0.04, 0.08, 0.85], [
                icon("Icon", "Images/Common/Diamond", rect(LEFT, (4, 0), (50, 50), pivot=[0, 0.5])),
                label("m_Diamond", "0", rect(LEFT, (60, 0), (112, 54), pivot=[0, 0.5]), 30, WHITE, "MiddleLeft"),
            ]),
            # The currency plate opens the exchange.
            node("Currency", [rect(TOP_RIGHT, (-16, -84), (176, 50)), image([0.02, 0.04, 0.08, 0.85]),
                              {"type": "OVButton", "isPlayerSound": True}], [
                icon("Icon", "Images/Common/currency", rect(LEFT, (6, 0), (44, 44), pivot=[0, 0.5])),
                label("m_Currency", "0", rect(LEFT, (60, 0), (112, 46), pivot=[0, 0.5]), 26, WHITE, "MiddleLeft"),
            ]),
        ]),
        # The boost badges sit in a row along the bottom of the top bar, clear of the track below it.
        node("m_BuffGrid", [rect(TOP_LEFT, (16, -136), (440, 44), pivot=[0, 1]),
                            {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleLeft"}]),
        column("m_TaskGrid", LEFT, (10, 220), [0, 1]),
        column("m_ActionGrid", RIGHT, (-10, 220), [1, 1]),
        button("m_BuyButton", rect(BOTTOM, (0, 24), (290, 156), pivot=[0.5, 0]), WHITE, [
            icon("m_HeroImage", "Images/Hero_main/hero_1", rect(CENTER, (0, 26), (150, 90))),
            node("Price", [rect(BOTTOM, (0, 10), (250, 44), pivot=[0.5, 0])], [
                icon("Icon", "Images/Common/gold_24", rect(LEFT, (10, 0), (40, 40), pivot=[0, 0.5])),
                label("m_BuyText", "", rect(LEFT, (56, 0), (190, 44), pivot=[0, 0.5]), 32, WHITE, "MiddleLeft"),
            ]),
        ], "Images/Button/BlueBtn", sound=False),
        button("m_ShopButton", rect(BOTTOM_LEFT, (24, 40), (120, 120), pivot=[0, 0]), [0.85, 0.45, 0.15, 0.95], [
            icon("Icon", "Images/Common_Icon/Main_EnterIcon_Shop", rect(CENTER, (0, 10), (80, 80))),
            label("Caption", "Shop", rect(BOTTOM, (0, 4), (120, 30), pivot=[0.5, 0]), 22),
        ]),
        button("m_SpeedButton", rect(BOTTOM_LEFT, (24, 184), (120, 120), pivot=[0, 0]), [0.2, 0.6, 0.3, 0.95], [
            icon("m_SpeedImage", "Images/Common_Icon/Main_EnterIcon_SpeedUp", rect(CENTER, (0, 10), (80, 80))),
            label("m_TimeText", "", rect(CENTER, (0, 10), (116, 44)), 26, GOLD),
            label("Caption", "Speed", rect(BOTTOM, (0, 4), (120, 30), pivot=[0.5, 0]), 22),
        ]),
        button("m_BigCoin", rect(BOTTOM_RIGHT, (-24, 200), (120, 120), pivot=[1, 0]), [0.9, 0.7, 0.1, 0.95], [
            icon("Icon", "Images/Common/gold_24", rect(CENTER, (0, 0), (96, 96))),
        ]),
        # Merge all: shown from its player level; the layout stands it above the speed button.
        node("m_MergeAllButton", [rect(BOTTOM_LEFT, (24, 344), (120, 120), pivot=[0, 0]), image([0.55, 0.3, 0.8, 0.95]),
                                  {"type": "OVButton", "isPlayerSound": True}], [
            icon("Icon", "Images/Common_Icon/Main_EnterIcon_MergeAll", rect(CENTER, (0, 14), (84, 84))),
            label("Caption", "Merge all", rect(BOTTOM, (0, 4), (120, 30), pivot=[0.5, 0]), 22),
        ], active=False),
        node("m_Delete", [rect(BOTTOM_RIGHT, (-100, 110), (120, 120), pivot=[0.5, 0.5]),
                          image([0.55, 0.12, 0.12, 0.85]), {"type": "MainPageBinHover"}], [
            label("Caption", "SELL", rect(CENTER, (0, 0), (120, 40)), 28),
        ]),
        node("Templates", [stretch()], [main_page_item("m_ActionItem"), main_page_item("m_TaskItem"), buff_item()],
             active=False),
    ])


if __name__ == "__main__":
    write("Loading/LoadingView", loading_view())
    write("MainPage/MainPageView", main_page_view())
