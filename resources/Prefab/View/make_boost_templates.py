#!/usr/bin/env python3
"""Writes the templates of the buff shop and the time prop shop and their cells.

Run from the repository root: python3 resources/Prefab/View/make_boost_templates.py
Both windows dim the board behind them and list their offers in a rounded panel; each cell binds
its parts by paths that run from the cell."""
from make_popup_templates import GREEN, PURPLE, backdrop, panel, view_component
from make_progress_templates import close_button
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, RIGHT, TOP, TOP_LEFT, WHITE, button, icon, image, label,
                                 node, rect, stretch, write)

CELL_BG = [0.16, 0.22, 0.36, 1]
GREEN_TEXT = [0.5, 1.0, 0.55, 1]
BADGE = [0.85, 0.2, 0.25, 1]


def scroll_list(name, render_path, size, pos):
    return node(name, [rect(CENTER, pos, size), image([0, 0, 0, 0.2]), {"type": "Mask"},
                       {"type": "ScrollRect", "content": "Panel/" + name + "/Content", "vertical": True,
                        "horizontal": False},
                       {"type": "OVGridLayout", "itemRenderPath": render_path}], [
        node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 0]}, {"type": "VerticalLayoutGroup", "spacing": 10}]),
    ])


def gain_cell():
    return node("GainViewRenderItem", [rect(TOP, (0, 0), (600, 200)), {
        "type": "GainViewRenderItem", "itemImage": "itemImage", "BuffDescribeText": "BuffDescribeText",
        "BuffNumText": "BuffNumText", "CostPlaneImage": "Cost/CostPlaneImage", "CostTextStar": "Cost/CostTextStar",
        "CostTextEnd": "Cost/CostTextEnd", "buyButton": "buyButton"}, image(CELL_BG, raycast=False)], [
        icon("itemImage", None, rect(LEFT, (20, 20), (100, 100), pivot=[0, 0.5])),
        label("BuffDescribeText", "", rect(TOP_LEFT, (140, -20), (300, 44), pivot=[0, 1]), 30, GOLD, "MiddleLeft"),
        label("BuffNumText", "", rect(TOP_LEFT, (140, -70), (300, 40), pivot=[0, 1]), 28, WHITE, "MiddleLeft"),
        node("Cost", [rect(BOTTOM, (-70, 14), (300, 64), pivot=[0.5, 0])], [
            label("Caption", "Give up", rect(LEFT, (0, 0), (110, 40), pivot=[0, 0.5]), 22, WHITE, "MiddleLeft"),
            icon("CostPlaneImage", None, rect(LEFT, (110, 0), (96, 60), pivot=[0, 0.5])),
            label("CostTextStar", "", rect(LEFT, (212, 0), (44, 40), pivot=[0, 0.5]), 28, GREEN_TEXT, "MiddleRight"),
            label("CostTextEnd", "", rect(LEFT, (256, 0), (50, 40), pivot=[0, 0.5]), 28, WHITE, "MiddleLeft"),
        ]),
        button("buyButton", rect(RIGHT, (-16, 0), (130, 80), pivot=[1, 0.5]), GREEN, [
            label("Caption", "Buy", stretch(), 32),
        ]),
    ])


def gain_view():
    return node("GainView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Gain.GainView", m_GridLayout="Panel/m_GridLayout",
        m_CloseButton="Panel/m_CloseButton", m_EmptyText="Panel/m_EmptyText")],
        [backdrop(), panel((660, 880), [
            label("Title", "Boosts", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            label("Note", "Give up parked karts for a lasting boost", rect(TOP, (0, -100), (600, 36)), 24),
            scroll_list("m_GridLayout", "Prefab/View/Gain/GainViewRenderItem", (620, 680), (0, -70)),
            label("m_EmptyText", "Every boost is at its top level", rect(CENTER, (0, 0), (560, 60)), 28, GOLD),
            close_button("m_CloseButton"),
        ])])


def time_prop_cell():
    return node("TimePropRenderItem", [rect(TOP, (0, 0), (600, 130)), {
        "type": "TimePropRenderItem", "m_TimeIconImage": "m_TimeIconImage",
        "m_TimeDescribeText": "m_TimeDescribeText", "m_GoldNumText": "Gold/m_GoldNumText",
        "m_TimePropTitleText": "Badge/m_TimePropTitleText", "m_BuyButton": "m_BuyButton",
        "m_DiamondNumText": "m_BuyButton/m_DiamondNumText"}, image(CELL_BG, raycast=False)], [
        icon("m_TimeIconImage", None, rect(LEFT, (20, 0), (100, 100))),
        label("m_TimeDescribeText", "", rect(TOP_LEFT, (140, -14), (280, 44), pivot=[0, 1]), 28, WHITE,
              "MiddleLeft"),
        node("Gold", [rect(TOP_LEFT, (140, -64), (280, 50), pivot=[0, 1])], [
            icon("Icon", "Images/Common/gold_24", rect(LEFT, (0, 0), (44, 44), pivot=[0, 0.5])),
            label("m_GoldNumText", "", rect(LEFT, (54, 0), (226, 50), pivot=[0, 0.5]), 32, GOLD, "MiddleLeft"),
        ]),
        node("Badge", [rect(TOP_LEFT, (10, -8), (90, 36), pivot=[0, 1]), image(BADGE, raycast=False)], [
            label("m_TimePropTitleText", "", stretch(), 22),
        ]),
        button("m_BuyButton", rect(RIGHT, (-16, 0), (150, 80), pivot=[1, 0.5]), PURPLE, [
            icon("Icon", "Images/Common/diamonds", rect(LEFT, (10, 0), (44, 44), pivot=[0, 0.5])),
            label("m_DiamondNumText", "", rect(CENTER, (22, 0), (90, 50)), 30),
        ]),
    ])


def time_prop_view():
    return node("TimePropView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.TimeProp.TimePropView", m_GridLayout="Panel/m_GridLayout",
        m_CloseButton="Panel/m_CloseButton")],
        [backdrop(), panel((660, 1080), [
            label("Title", "Time Props", rect(TOP, (0, -50), (560, 60)), 44, GOLD),
            label("Note", "Hours of your apron's income at once", rect(TOP, (0, -100), (600, 36)), 24),
            scroll_list("m_GridLayout", "Prefab/View/TimeProp/TimePropRenderItem", (620, 920), (0, -70)),
            close_button("m_CloseButton"),
        ])])


if __name__ == "__main__":
    write("Gain/GainView", gain_view())
    write("Gain/GainViewRenderItem", gain_cell())
    write("TimeProp/TimePropView", time_prop_view())
    write("TimeProp/TimePropRenderItem", time_prop_cell())
