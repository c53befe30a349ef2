#!/usr/bin/env python3
"""Writes the templates of the diamond window, its pack cell and the exchange window.

Run from the repository root: python3 resources/Prefab/View/make_currency_templates.py
The diamond window fills the Menu layer: the day's offer on top, the packs in a scrolling list
below. The exchange window is a popup over the main page."""
from make_popup_templates import BLUE, GREEN, GREY, PLATE, PURPLE, WINDOW_FIT, backdrop, panel
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, RIGHT, TOP, WHITE, button, icon, image, label, node,
                                 rect, stretch, write)

CELL = (640, 130)
RED = [0.85, 0.2, 0.25, 1]
DARK = [0.05, 0.07, 0.14, 1]


def close_button(name="m_CloseButton"):
    return button(name, rect([1, 1], (-20, -24), (80, 80), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
        label("Caption", "X", stretch(), 40),
    ])


def diamond_cell():
    return node("DiamondRenderItem", [rect(TOP, (0, 0), CELL), image(PLATE, "Images/AlertPopup/alert_bg"),
                                      {"type": "DiamondRenderItem"}], [
        icon("Diamond", None, rect(LEFT, (20, 0), (110, 110), pivot=[0, 0.5])),
        label("m_SpendText", "", rect(LEFT, (150, 14), (220, 60), pivot=[0, 0.5]), 44, GOLD, "MiddleLeft"),
        label("m_GiveText", "", rect(LEFT, (150, -34), (220, 36), pivot=[0, 0.5]), 26, [0.6, 1, 0.6, 1],
              "MiddleLeft"),
        node("Price", [rect(RIGHT, (-20, 0), (190, 80), pivot=[1, 0.5]), image(BLUE, "Images/Button/BlueBtn",
                                                                               raycast=False)], [
            label("m_PriceText", "", stretch(), 34),
        ]),
        node("m_Sold", [rect([0, 1], (6, -6), (84, 36), pivot=[0, 1]), image(RED, raycast=False)], [
            label("Caption", "HOT", stretch(), 22),
        ], active=False),
    ])


def offer_slot():
    return node("m_PriceItem", [rect(CENTER, (0, 0), (150, 120)), image(DARK, raycast=False)], [
        icon("Icon", None, rect(TOP, (0, -6), (76, 76))),
        label("Text", "", rect(BOTTOM, (0, 4), (146, 34)), 22),
    ])


def offer():
    return node("m_Offer", [rect(TOP, (0, -120), (660, 370), pivot=[0.5, 1]), image([0.16, 0.1, 0.3, 1])], [
        label("Title", "Today's offer", rect(TOP, (0, -14), (400, 50)), 36, GOLD),
        node("Badge", [rect([0, 1], (14, -14), (150, 50), pivot=[0, 1]), image(RED, raycast=False)], [
            label("m_PriceText", "", stretch(), 26),
        ]),
        node("m_Price", [rect(TOP, (0, -66), (620, 120), pivot=[0.5, 1]),
                         {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter",
                          "childControlCross": False}], [offer_slot()]),
        icon("m_AddImage", "Images/Common/Diamond", rect(LEFT, (30, -48), (60, 60), pivot=[0, 0.5])),
        label("m_OriginalText", "", rect(LEFT, (100, -30), (150, 36), pivot=[0, 0.5]), 26, GREY, "MiddleLeft"),
        label("m_NumberText", "", rect(LEFT, (100, -66), (260, 40), pivot=[0, 0.5]), 30, WHITE, "MiddleLeft"),
        label("EndsIn", "Ends in", rect(RIGHT, (-30, -30), (240, 36), pivot=[1, 0.5]), 24, WHITE, "MiddleRight"),
        label("m_LimitText", "", rect(RIGHT, (-30, -68), (240, 46), pivot=[1, 0.5]), 38, GOLD, "MiddleRight"),
        button("m_GainButton", rect(BOTTOM, (0, 12), (320, 66), pivot=[0.5, 0]), GREEN, [
            label("m_GainText", "", stretch(), 30),
        ]),
    ])


def diamond_view():
    scroll = node("Scroll", [rect(TOP, (0, -550), (660, 700), pivot=[0.5, 1]), image([0, 0, 0, 0.25]),
                             {"type": "Mask", "showMaskGraphic": True},
                             {"type": "ScrollRect", "horizontal": False, "vertical": True,
                              "content": "Panel/m_DiamondList/Scroll/Content",
                              "viewport": "Panel/m_DiamondList/Scroll"}], [
        node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 0]},
                         {"type": "VerticalLayoutGroup", "spacing": 12, "childControlCross": False,
                          "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}}]),
    ])
    grid = node("m_DiamondList", [stretch(), {"type": "OVGridLayout", "useLoopItems": True,
                                               "itemRenderPath": "Prefab/View/Currency/DiamondRenderItem",
                                               "content": "Panel/m_DiamondList/Scroll/Content"}], [scroll])
    fields = {"type": "Com.Orvane.Scripts.Module.Currency.DiamondView", "isFullScene": False,
              "m_DiamondList": "Panel/m_DiamondList", "m_CloseButton": "Panel/m_CloseButton",
              "m_Offer": "Panel/m_Offer", "m_Price": "Panel/m_Offer/m_Price",
              "m_PriceItem": "Panel/m_Offer/m_Price/m_PriceItem", "m_PriceText": "Panel/m_Offer/Badge/m_PriceText",
              "m_AddImage": "Panel/m_Offer/m_AddImage", "m_NumberText": "Panel/m_Offer/m_NumberText",
              "m_OriginalText": "Panel/m_Offer/m_OriginalText", "m_LimitText": "Panel/m_Offer/m_LimitText",
              "m_GainButton": "Panel/m_Offer/m_GainButton", "m_GainText": "Panel/m_Offer/m_GainButton/m_GainText"}
    return node("DiamondView", [stretch(), fields], [
        backdrop(), node("Panel", [rect(CENTER, (0, 0), (720, 1280)), image([0.07, 0.1, 0.2, 1]), WINDOW_FIT], [
            label("Title", "Diamonds", rect(TOP, (0, -60), (400, 70)), 50, GOLD),
            offer(),
            label("PacksTitle", "Diamond packs", rect(TOP, (0, -498), (400, 44)), 32, WHITE),
            grid,
            close_button(),
        ])])


def small_button(name, caption, x, color=BLUE):
    return button(name, rect(CENTER, (x, 10), (100, 80)), color, [label("Caption", caption, stretch(), 28)])


def currency_view():
    fields = {"type": "Com.Orvane.Scripts.Module.Currency.CurrencyView", "isFullScene": False,
              "effect": "Panel/effect", "m_GoldChangeText": "Panel/Rate/m_GoldChangeText",
              "m_WordInput": "Panel/m_WordInput", "m_GoldText": "Panel/Cost/m_GoldText",
              "m_MinButton": "Panel/m_MinButton", "m_MaxButton": "Panel/m_MaxButton",
              "m_SubButton": "Panel/m_SubButton", "m_AddButton": "Panel/m_AddButton",
              "m_ChangeButton": "Panel/m_ChangeButton", "m_CloseButton": "Panel/m_CloseButton"}
    return node("CurrencyView", [stretch(), fields], [
        backdrop(), panel((640, 720), [
            label("Title", "Exchange", rect(TOP, (0, -56), (500, 64)), 46, GOLD),
            node("Rate", [rect(CENTER, (0, 200), (560, 60))], [
                icon("CurrencyIcon", "Images/Common/currency", rect(LEFT, (40, 0), (52, 52), pivot=[0, 0.5])),
                label("Equals", "1 =", rect(LEFT, (100, 0), (90, 52), pivot=[0, 0.5]), 34, WHITE, "MiddleLeft"),
                icon("GoldIcon", "Images/Common/gold_24", rect(LEFT, (190, 0), (52, 52), pivot=[0, 0.5])),
                label("m_GoldChangeText", "", rect(LEFT, (250, 0), (280, 52), pivot=[0, 0.5]), 34, GOLD,
                      "MiddleLeft"),
            ]),
            label("AmountTitle", "Amount", rect(CENTER, (0, 110), (400, 40)), 28),
            small_button("m_MinButton", "Min", -250, GREY),
            small_button("m_SubButton", "-", -140),
            node("m_WordInput", [rect(CENTER, (0, 10), (160, 80)), image([0.95, 0.95, 0.97, 1]),
                                 {"type": "InputField", "textComponent": "Panel/m_WordInput/Text",
                                  "placeholder": "Panel/m_WordInput/Placeholder"}], [
                label("Placeholder", "1", stretch(8), 32, [0.5, 0.5, 0.55, 1]),
                label("Text", "", stretch(8), 32, [0.1, 0.1, 0.15, 1]),
            ]),
            small_button("m_AddButton", "+", 140),
            small_button("m_MaxButton", "Max", 250, GREY),
            node("Cost", [rect(CENTER, (0, -100), (560, 60))], [
                label("CostTitle", "Cost", rect(LEFT, (60, 0), (150, 52), pivot=[0, 0.5]), 30, WHITE, "MiddleLeft"),
                icon("GoldIcon", "Images/Common/gold_24", rect(LEFT, (210, 0), (52, 52), pivot=[0, 0.5])),
                label("m_GoldText", "", rect(LEFT, (270, 0), (280, 52), pivot=[0, 0.5]), 34, GOLD, "MiddleLeft"),
            ]),
            button("m_ChangeButton", rect(BOTTOM, (0, 60), (360, 96), pivot=[0.5, 0]), GREEN, [
                label("Caption", "Exchange", stretch(), 36),
            ]),
            node("effect", [rect(CENTER, (0, -190), (400, 60)), image(PURPLE, raycast=False)], [
                label("Caption", "Exchanged!", stretch(), 32, GOLD),
            ], active=False),
            close_button(),
        ])])


if __name__ == "__main__":
    write("Currency/DiamondView", diamond_view())
    write("Currency/DiamondRenderItem", diamond_cell())
    write("Currency/CurrencyView", currency_view())
