#!/usr/bin/env python3
"""Writes the template of the vehicle unlock celebration.

Run from the repository root: python3 resources/Prefab/View/make_unlock_templates.py
A popup over a dimmed board: the two vehicles of the level below stand on the stage turned towards
each other, the new one appears in the middle; the infos and the close button come last. The
vehicles are 3D models under the stage's holders, seen a little from above."""
from make_popup_templates import GREEN, backdrop, panel, view_component, wide_button
from make_view_templates import CENTER, GOLD, TOP, label, node, rect, slider, stretch, write

# A three-quarter view from above; the holders turn the vehicles (which face +z, into the screen)
# towards the middle of the stage.
PITCH = 20


def holder(name, pos, yaw):
    n = node(name, [rect(CENTER, pos, (10, 10))], active=False)
    n["transform"] = {"rotation": [PITCH, yaw, 0]}
    return n


def income_bar():
    # The bar carries its caption, so both show with the infos.
    bar = slider("speedBar", rect(CENTER, (0, -230), (480, 26)), [0.3, 0.85, 0.35, 1], [0.02, 0.04, 0.08, 1],
                 parent="Panel/")
    bar["children"].append(label("IncomeCaption", "Income per second", rect(CENTER, (-110, 50), (260, 40)), 24))
    return bar


def unlock_hero_view():
    stage = node("Stage", [rect(CENTER, (0, 170), (600, 360))], [
        holder("beforeCarPos_left", (-150, -40), 90),
        holder("beforeCarPos_right", (150, -40), -90),
        # The new kart stands low on the stage: it is shown large and rises from its wheels.
        holder("updateCarArea", (0, -120), 160),
        node("effectPartical", [rect(CENTER, (0, 0), (10, 10))], active=False),
        node("surroundPartical", [rect(CENTER, (0, -20), (10, 10))], active=False),
    ])
    return node("UnlockHeroView", [stretch(), view_component(
        "Com.Orvane.Scripts.Module.UnlockHero.UnlockHeroView", has3DModel=True,
        closeButton="Panel/closeButton", carLevelText="Panel/carLevelText", carNameText="Panel/carNameText",
        speedText="Panel/speedText", speedBar="Panel/speedBar", beforeCarPos_left="Panel/Stage/beforeCarPos_left",
        beforeCarPos_right="Panel/Stage/beforeCarPos_right", updateCarArea="Panel/Stage/updateCarArea",
        effectPartical="Panel/Stage/effectPartical", surroundPartical="Panel/Stage/surroundPartical")],
        [backdrop(), panel((640, 900), [
            label("Title", "New kart unlocked!", rect(TOP, (0, -56), (600, 60)), 44, GOLD),
            stage,
            label("carLevelText", "", rect(CENTER, (0, -60), (300, 60)), 44, GOLD),
            label("carNameText", "", rect(CENTER, (0, -120), (500, 50)), 36),
            label("speedText", "", rect(CENTER, (130, -180), (220, 40)), 30, GOLD),
            income_bar(),
            wide_button("closeButton", (0, -340), GREEN, "Great!"),
        ])])


if __name__ == "__main__":
    write("UnlockHero/UnlockHeroView", unlock_hero_view())
