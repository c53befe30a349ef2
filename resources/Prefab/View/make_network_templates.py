#!/usr/bin/env python3
"""Writes the template of the no-network warning, placed on the Tip layer when a game server is set.

Run from the repository root: python3 resources/Prefab/View/make_network_templates.py
The holder takes no touches; the warning, while shown, dims everything and takes them all."""
from make_popup_templates import GREY, backdrop, panel
from make_view_templates import CENTER, GOLD, node, label, rect, stretch, button, write, icon


def network_panel():
    return node("NetworkPanel", [stretch(), {"type": "NetworkPanelView", "m_NotReachableRoot": "m_NotReachableRoot",
                                             "m_SureBtn": "m_NotReachableRoot/Panel/m_SureBtn"}], [
        node("m_NotReachableRoot", [stretch()], [
            backdrop(),
            panel((560, 420), [
                icon("Icon", "Images/Common_Icon/Main_EnterIcon_Mail", rect(CENTER, (0, 110), (96, 96))),
                label("Message", "No connection to the game server", rect(CENTER, (0, 10), (500, 90)), 32, GOLD),
                button("m_SureBtn", rect(CENTER, (0, -120), (260, 80)), GREY, [label("Caption", "Quit", stretch(), 32)]),
            ]),
        ], active=False),
    ])


if __name__ == "__main__":
    write("Network/NetworkPanel", network_panel())
