#!/usr/bin/env python3
"""Writes the drones' flight path: Prefab/Common/UAV, a path with the gift drone ("wurenji") and the
tutorial drone ("UAVModel") on it.

Run from the repository root: python3 resources/Prefab/Zorv_Modle/make_uav_templates.py
The path hangs under the scene object "UAVRoad" at (0, 8, 80), so its points are written as the
world points they stand for less that offset. It comes in from the left at 20 units above the
apron, stops over the apron's upper middle (the second point, where the tutorial drone waits for
its tap), circles the apron twice and leaves to the left: at 10 units a second a gift drone stays
about eleven seconds in sight of the apron camera."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ROAD_OFFSET = (0.0, 8.0, 80.0)
# The drones' own hit-test layer; the board's command names it before the path is built.
UAV_LAYER = "UAV"
HEIGHT = 20.0
# The apron's middle, as the apron camera frames it.
APRON = (-27.0, -46.3)


def write(rel, node):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, ensure_ascii=False, indent=1)
        f.write("\n")


def local(x, z):
    return [round(x - ROAD_OFFSET[0], 4), round(HEIGHT - ROAD_OFFSET[1], 4), round(z - ROAD_OFFSET[2], 4)]


def flight_points():
    cx, cz = APRON
    pts = [local(cx - 22, cz + 5), local(cx, cz + 4.5)]
    # Two loops round the apron's middle, 7 and 9 units out, then away to the left.
    for i in range(1, 13):
        a = math.pi / 2 - i * math.pi / 3
        r = 7.0 if i <= 6 else 9.0
        pts.append(local(cx + r * math.cos(a), cz - 2 + r * math.sin(a)))
    pts.append(local(cx - 24, cz + 2))
    return pts


def clips():
    # "walk" is the hover of a flight, "relax" the idle gesture: a roll and a turn on the spot.
    return {"type": "Animation", "clip": "walk", "playAutomatically": True, "clips": [
        {"name": "walk", "length": 1.0, "wrap": "Loop", "motions": [{"type": "bob", "amplitude": 0.35, "cycles": 1},
                                                                   {"type": "sway", "amplitude": 0.08, "cycles": 1}]},
        {"name": "relax", "length": 2.0, "wrap": "Loop", "motions": [{"type": "spin", "amplitude": 1, "cycles": 1},
                                                                    {"type": "tilt", "amplitude": 0.15, "cycles": 2}]},
    ]}


def drone(name, active):
    node = {
        "name": name, "layer": UAV_LAYER,
        "components": [
            # The box around the rotors is only the first test: a tap counts on the drone's picture,
            # and one beside it goes to the slot below.
            {"type": "BoxCollider", "size": [5.0, 3.0, 5.0], "center": [0, -0.3, 0], "pictureOnly": True},
            {"type": "TapHandle"},
            {"type": "SplineFollower", "path": ".", "speed": 10, "playing": False, "endMode": "Stop",
             "faceAlongPath": True},
        ],
        "children": [{"name": "Body", "layer": UAV_LAYER, "transform": {"scale": [1.3, 1.3, 1.3]},
                      "components": [{"type": "ArtModel", "art": "Drone"}, clips()]}],
    }
    if not active:
        node["active"] = False
    return node


def main():
    write("Prefab/Common/UAV", {
        "name": "UAV",
        "components": [{"type": "SplinePath", "closed": False, "points": flight_points()}],
        "children": [drone("wurenji", False), drone("UAVModel", False)],
    })


if __name__ == "__main__":
    main()
