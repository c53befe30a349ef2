#!/usr/bin/env python3
"""Writes the template of the garage window.

Run from the repository root: python3 resources/Prefab/View/make_garage_templates.py
A popup like the others: the best kart found (picture, level and name), how many karts are found,
the next level to find, and a close cross."""
from make_popup_templates import backdrop, panel, view_component
from make_view_templates import CENTER, GOLD, TOP, button, icon, label, node, rect, stretch, write


def garage_view():
    return node("GarageView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.Garage.GarageView", m_CloseButton="Panel/m_CloseButton",
        m_BestImage="Panel/m_BestImage", m_BestName="Panel/m_BestName", m_Found="Panel/m_Found",
        m_Next="Panel/m_Next")],
        [backdrop(), panel((600, 760), [
            label("Title", "Garage", rect(TOP, (0, -56), (480, 60)), 44, GOLD),
            icon("m_BestImage", None, rect(CENTER, (0, 110), (360, 270))),
            label("m_BestName", "", rect(CENTER, (0, -70), (540, 50)), 34),
            label("m_Found", "", rect(CENTER, (0, -160), (540, 40)), 28),
            label("m_Next", "", rect(CENTER, (0, -220), (540, 36)), 24, GOLD),
            button("m_CloseButton", rect([1, 1], (-16, -16), (72, 72), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
                label("Caption", "X", stretch(), 36),
            ]),
        ])])


if __name__ == "__main__":
    write("Garage/GarageView", garage_view())
