#!/usr/bin/env python3
"""Writes the templates of the shop window and its grid cell.

Run from the repository root: python3 resources/Prefab/View/make_shop_templates.py
The shop fills the Menu layer: a title bar, two tabs, and a scrolling list of one cell per row."""
from make_popup_templates import DIM, FIT, GREY, GREEN, BLUE, PLATE, WINDOW_FIT, backdrop
from make_view_templates import (BOTTOM, CENTER, GOLD, LEFT, TOP, WHITE, button, coin_counter, icon, image, label,
                                 node, rect, stretch, text, write)

CELL = (640, 460)
TAB_ON = [0.98, 0.72, 0.2, 1]


def tab(name, caption, x, on):
    # The check graphic is the lit face of the tab; the group keeps one tab on.
    return node(name, [rect(TOP, (x, -150), (300, 84)), image([0.2, 0.25, 0.38, 1]),
                       {"type": "OVToggle", "isOn": on, "graphic": "Panel/" + name + "/On",
                        "group": "Panel/Tabs"}], [
        node("On", [stretch(), image(TAB_ON, raycast=False)], active=on),
        label("Caption", caption, stretch(), 32),
    ])


def shop_cell():
    buy = button("BuyButton", rect(BOTTOM, (150, 44), (280, 96)), WHITE, [
        icon("BuyIconImage", "Images/Common/gold_03", rect(CENTER, (-110, 6), (56, 56))),
        label("BuyNumText", "", rect(CENTER, (20, 0), (200, 60)), 34),
        label("ButtonLock", "", rect(CENTER, (20, 0), (200, 60)), 40, GOLD),
    ], sprite="Images/Button/BlueBtn")
    return node("ShopViewRenderItem", [rect(TOP, (0, 0), CELL),
                                       image(PLATE, "Images/AlertPopup/alert_bg"),
                                       {"type": "ShopViewRenderItem"}], [
        label("HeroNameText", "", rect(CENTER, (12, 175), (560, 60)), 40, GOLD),
        # The picture on the left half, the buy button and the texts on the right: none covers another.
        fitted(icon("HeroPictureImage", None, rect(CENTER, PICTURE_AT, PICTURE_SIZE))),
        fitted(icon("UnlockButton", None, rect(CENTER, PICTURE_AT, PICTURE_SIZE))),
        label("Lock", "?", rect(CENTER, PICTURE_AT, (200, 200)), 150, WHITE),
        label("EarningsText", "", rect(CENTER, (150, 60), (280, 44)), 30, WHITE),
        label("EquipEarningsText", "", rect(CENTER, (150, 30), (300, 160)), 26, WHITE),
        node("Discount", [rect([0, 1], (70, -70), (110, 110)), image([0.85, 0.2, 0.25, 1], raycast=False)], [
            label("DiscountCount", "", stretch(), 30),
        ], active=False),
        buy,
    ])


TOP_LEFT_OF_CELL = [0, 1]
# Where the cell's picture stands (the cell's code places it there again for each row).
PICTURE_AT = (-165, -20)
PICTURE_SIZE = (260, 260)


def fitted(n):
    for c in n["components"]:
        if c["type"] == "Image":
            c["preserveAspect"] = True
    return n


def shop_view():
    scroll = node("Scroll", [rect(TOP, (0, -220), (660, 1000), pivot=[0.5, 1]), image([0, 0, 0, 0.25]),
                             {"type": "Mask", "showMaskGraphic": True},
                             {"type": "ScrollRect", "horizontal": False, "vertical": True,
                              "content": "Panel/m_GridLayout/Scroll/Content", "viewport": "Panel/m_GridLayout/Scroll"}], [
        node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 0]},
                         {"type": "VerticalLayoutGroup", "spacing": 16, "childControlCross": False,
                          "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}}]),
    ])
    grid = node("m_GridLayout", [stretch(), {"type": "OVGridLayout", "useLoopItems": True,
                                              "itemRenderPath": "Prefab/View/Shop/ShopViewRenderItem",
                                              "content": "Panel/m_GridLayout/Scroll/Content"}], [scroll])
    free = button("m_FreeButton", rect(BOTTOM, (0, 50), (420, 80)), GREEN, [
        label("m_FreeText", "", stretch(), 28),
    ])
    return node("ShopView", [stretch(), {"type": "Com.Orvane.Scripts.Module.Shop.ShopView", "isFullScene": False,
                                         "m_ToggleShopHero": "Panel/m_ToggleShopHero",
                                         "m_ToggleShopEquip": "Panel/m_ToggleShopEquip",
                                         "m_GridLayout": "Panel/m_GridLayout", "m_CloseButton": "Panel/m_CloseButton",
                                         "m_FreeButton": "Panel/m_FreeButton", "m_FreeText": "Panel/m_FreeButton/m_FreeText"}],
                [backdrop(), node("Panel", [rect(CENTER, (0, 0), (720, 1280)), image([0.07, 0.1, 0.2, 1]), WINDOW_FIT], [
                    label("Title", "Shop", rect(TOP, (0, -60), (400, 70)), 50, GOLD),
                    # The shop covers the top bar: the gold it spends stays in sight.
                    coin_counter(rect([0, 1], (20, -28), (240, 64), pivot=[0, 1])),
                    node("Tabs", [rect(TOP, (0, -150), (10, 10)), {"type": "ToggleGroup"}]),
                    tab("m_ToggleShopHero", "Karts", -160, True),
                    tab("m_ToggleShopEquip", "Equipment", 160, False),
                    grid,
                    free,
                    button("m_CloseButton", rect([1, 1], (-20, -24), (80, 80), pivot=[1, 1]), [0.75, 0.2, 0.2, 1], [
                        label("Caption", "X", stretch(), 40),
                    ]),
                ])])


def vehicle_card(prefix, pos, title):
    return node(prefix + "Card", [rect(CENTER, pos, (560, 300)), image([0.12, 0.18, 0.32, 1], raycast=False)], [
        label("Title", title, rect(TOP, (0, -26), (520, 40)), 26, GOLD),
        icon(prefix + "VehicleImage", None, rect(CENTER, (-120, -10), (300, 200))),
        label(prefix + "VehicleText", "", rect(CENTER, (150, 20), (240, 50)), 34),
        label(prefix + "VehicleLevelText", "", rect(CENTER, (150, -40), (240, 50)), 40, GOLD),
    ])


def jump_view():
    return node("JumpView", [stretch(), {"type": "Com.Orvane.Scripts.Module.Jump.JumpView",
                                         # Full-scene views close each other, the main page among them:
                                         # the prompt only covers it.
                                         "isFullScene": False,
                                         "costButton": "Panel/costButton", "freeButton": "Panel/freeButton",
                                         "closeButton": "Panel/closeButton",
                                         "upVehicleImage": "Panel/upCard/upVehicleImage",
                                         "upVehicleText": "Panel/upCard/upVehicleText",
                                         "upVehicleLevelText": "Panel/upCard/upVehicleLevelText",
                                         "downVehicleImage": "Panel/downCard/downVehicleImage",
                                         "downVehicleText": "Panel/downCard/downVehicleText",
                                         "downVehicleLevelText": "Panel/downCard/downVehicleLevelText"}],
                [backdrop(), node("Panel", [rect(CENTER, (0, 0), (640, 1040)), image(PLATE, "Images/AlertPopup/alert_bg"), FIT], [
                    label("Title", "Upgrade!", rect(TOP, (0, -56), (560, 60)), 48, GOLD),
                    vehicle_card("up", (0, 250), "Take this one instead"),
                    vehicle_card("down", (0, -90), "Your purchase"),
                    button("costButton", rect(BOTTOM, (-150, 150), (270, 96)), [0.55, 0.3, 0.85, 1], [
                        icon("Icon", "Images/Common/diamonds", rect(LEFT, (16, 0), (50, 50), pivot=[0, 0.5])),
                        label("Caption", "3", rect(CENTER, (20, 0), (180, 60)), 36),
                    ]),
                    button("freeButton", rect(BOTTOM, (150, 150), (270, 96)), BLUE, [
                        label("Caption", "Free", stretch(), 36),
                    ]),
                    button("closeButton", rect(BOTTOM, (0, 40), (400, 80)), GREY, [
                        label("Caption", "Keep my purchase", stretch(), 30),
                    ]),
                ])])


if __name__ == "__main__":
    write("Jump/JumpView", jump_view())
    write("Shop/ShopView", shop_view())
    write("Shop/ShopViewRenderItem", shop_cell())
