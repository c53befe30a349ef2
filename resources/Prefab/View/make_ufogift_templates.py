#!/usr/bin/env python3
"""Writes the template of the drone's gift window.

Run from the repository root: python3 resources/Prefab/View/make_ufogift_templates.py
A popup like the others: the gift's picture (568 wide by the gift rules) and text in a panel over the
dimmed board, a diamond button, a video button and a close cross."""
from make_popup_templates import BLUE, PURPLE, backdrop, panel, view_component, wide_button
from make_view_templates import CENTER, GOLD, TOP, button, icon, label, node, rect, stretch, write


def ufo_gift_view():
    return node("UFOGiftView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.UFOGift.UFOGiftView", m_CloseButton="Panel/m_CloseButton",
        m_VideoButton="Panel/m_VideoButton", m_DiamondBuyButton="Panel/m_DiamondBuyButton",
        m_GiftDescribeText="Panel/m_GiftDescribeText", m_GiftDescribe="Panel/m_GiftDescribe",
        m_GiftDescribe2="Panel/m_GiftDescribe2", m_GiftIconImage="Panel/m_GiftIconImage")],
        [backdrop(), panel((640, 1080), [
            label("m_GiftDescribe", "A gift from the drone!", rect(TOP, (0, -50), (600, 60)), 42, GOLD),
            icon("m_GiftIconImage", None, rect(CENTER, (0, 170), (568, 568))),
            label("m_GiftDescribeText", "", rect(CENTER, (0, -150), (600, 60)), 40),
            label("m_GiftDescribe2", "Take it for 3 diamonds, or free after a sponsor break",
                  rect(CENTER, (0, -198), (600, 34)), 22),
            wide_button("m_DiamondBuyButton", (0, -280), PURPLE, "Take it", "Images/Common/Diamond", "for 3 diamonds"),
            wide_button("m_VideoButton", (0, -390), BLUE, "Take it", "Images/Common_Icon/Main_EnterIcon_Time",
                        "after a sponsor break"),
            button("m_CloseButton", rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
                label("Caption", "X", stretch(), 36),
            ]),
        ])])


if __name__ == "__main__":
    write("UFOGift/UFOGiftView", ufo_gift_view())
