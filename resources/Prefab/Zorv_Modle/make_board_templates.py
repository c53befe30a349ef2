#!/usr/bin/env python3
"""Writes the board's generated templates: one vehicle model per vehicle row, the driver, the boxes,
the sign, the slot, the counter label, the track and the main scene.

Run from the repository root: python3 resources/Prefab/Zorv_Modle/make_board_templates.py
Vehicles are plain shapes described by ModelLook (shape, colour, size); neighbouring levels differ in
hue, size and silhouette so a merge is visible at a glance."""
import colorsys
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SHAPES = ["wedge", "box", "capsule", "cone", "disc"]
# The layer of the lap's tarmac and scenery and of the grass: only the track camera draws it, the
# apron camera (which sees none of it) leaves its many triangles alone.
SCENERY_LAYER = 11
ALL_BUT_SCENERY = 0xFFFFFFFF & ~(1 << SCENERY_LAYER)
TRACK_LENGTH = 753.0


def write(rel, node):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, ensure_ascii=False, indent=1)
        f.write("\n")


def look(shape, color, size):
    return {"type": "ModelLook", "shape": shape, "color": color, "size": size}


def art(name):
    # What the renderer draws for the object: one of the game's generated meshes.
    return {"type": "ArtModel", "art": name}


def clips():
    return {"type": "Animation", "clip": "stand", "playAutomatically": True, "clips": [
        {"name": "stand", "length": 1.2, "wrap": "Loop", "motions": [{"type": "bob", "amplitude": 0.05, "cycles": 1}]},
        {"name": "chuchang", "length": 0.6, "wrap": "Once", "motions": [{"type": "pop", "amplitude": 0.3, "cycles": 1}]},
        {"name": "walk", "length": 0.5, "wrap": "Loop", "motions": [{"type": "sway", "amplitude": 0.05, "cycles": 2}]},
        {"name": "boom", "length": 0.5, "wrap": "Once", "motions": [{"type": "hop", "amplitude": 0.4, "cycles": 1}]},
        {"name": "open", "length": 0.5, "wrap": "Once", "motions": [{"type": "squash", "amplitude": 0.3, "cycles": 1}]},
        # The new vehicle of the unlock celebration comes out of the burst with a turn.
        {"name": "hecheng", "length": 0.8, "wrap": "Once", "motions": [{"type": "pop", "amplitude": 0.4, "cycles": 1},
                                                                       {"type": "spin", "amplitude": 0, "cycles": 1}]},
    ]}


def hero_names():
    path = os.path.join(ROOT, "NewConfigs", "HeroAttributemain.txt")
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\r\n") for l in f if l.strip()]
    cols = lines[0].split("\t")
    i_id, i_name = cols.index("id"), cols.index("hero_name")
    return [(int(l.split("\t")[i_id]), l.split("\t")[i_name]) for l in lines[1:]]


def vehicle(level, name):
    # Hue walks the colour wheel by a large step, size grows with the level, the silhouette cycles.
    hue = (level * 0.381966) % 1.0
    r, g, b = colorsys.hsv_to_rgb(hue, 0.75, 0.95)
    scale = 1.0 + 0.02 * (level - 1)
    shape = SHAPES[(level - 1) % len(SHAPES)]
    length = round(2.4 * scale, 3)
    width = round((1.2 + 0.25 * ((level - 1) % 3)) * scale, 3)
    height = round((0.7 + 0.2 * ((level - 1) % 4)) * scale, 3)
    return {
        "name": name, "layer": "Hero",
        "components": [{"type": "BoxCollider", "size": [width, height + 0.6, length], "center": [0, height / 2, 0]}],
        "children": [
            {"name": "Body", "components": [look(shape, [round(r, 3), round(g, 3), round(b, 3), 1], [width, height, length]),
                                            clips()],
             "children": [{"name": "Fin", "transform": {"position": [0, height, -length / 3]},
                           "components": [look("fin" if level % 2 else "spoiler", [0.15, 0.15, 0.18, 1],
                                               [width * 0.6, 0.3 + 0.05 * (level % 5), 0.3])]}]},
            {"name": "Art", "transform": {"scale": [0.7, 0.7, 0.7]}, "components": [art("Hero/%d" % level)]},
            {"name": "Drift", "children": [
                {"name": "jiasueffect", "transform": {"position": [0, 0.2, -length / 2]}},
                {"name": "pofengeffect", "transform": {"position": [0, 0.5, length / 2]}},
                {"name": "Man", "transform": {"position": [0, height, 0]}},
            ]},
        ],
    }


def box(name, color, size):
    return {"name": name, "children": [{"name": "Art", "components": [art("Box")]}], "components": [
        {"type": "BoxCollider", "size": [size, size, size], "center": [0, size / 2, 0]},
        look("crate", color, [size, size, size]), clips()]}


def stadium_points(radius, straight, step):
    pts = []
    # Up the left straight, round the far end, down the right straight, round the near end.
    def add_line(x, z0, z1):
        n = max(1, int(abs(z1 - z0) / step))
        for i in range(n):
            pts.append([x, 0.0, z0 + (z1 - z0) * i / n])

    def add_arc(cx, cz, a0, a1):
        n = max(1, int(abs(a1 - a0) * radius / step))
        for i in range(n):
            a = a0 + (a1 - a0) * i / n
            pts.append([cx + radius * math.cos(a), 0.0, cz + radius * math.sin(a)])

    h = straight / 2
    add_line(0.0, -h, h)
    add_arc(radius, h, math.pi, 0.0)
    add_line(2 * radius, h, -h)
    add_arc(radius, -h, 0.0, -math.pi)
    return pts


def catmull_length(pts, samples=64):
    n = len(pts)

    def seg(i, u):
        p0, p1, p2, p3 = (pts[(i - 1) % n], pts[i % n], pts[(i + 1) % n], pts[(i + 2) % n])
        u2, u3 = u * u, u * u * u
        return [0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * u + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * u2 +
                       (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * u3) for k in range(3)]

    total, prev = 0.0, seg(0, 0.0)
    dists = []
    for s in range(n):
        dists.append(total)
        for k in range(1, samples + 1):
            p = seg(s, k / samples)
            total += math.dist(p, prev)
            prev = p
    return total, dists


def track():
    radius, straight = 40.0, (TRACK_LENGTH - 2 * math.pi * 40.0) / 2
    pts = stadium_points(radius, straight, 6.0)
    for _ in range(4):
        length, _d = catmull_length(pts)
        f = TRACK_LENGTH / length
        pts = [[p[0] * f, 0.0, p[2] * f] for p in pts]
    length, dists = catmull_length(pts)
    pts = [[round(p[0], 5), 0.0, round(p[2], 5)] for p in pts]

    def at(distance):
        i = max(j for j in range(len(dists)) if dists[j] <= distance)
        return pts[i]

    half = straight / 2
    children = []
    # The finish line halfway down the right straight, deep enough that no fast vehicle skips it.
    children.append({"name": "CarScore", "transform": {"position": at(TRACK_LENGTH * 0.5 + half)},
                     "components": [{"type": "BoxCollider", "isTrigger": True, "size": [14, 8, 16]},
                                    {"type": "CarScoreCommon"}]})
    markers = [
        # Into each bend the vehicle swings its tail out with wind and trail; out of it, the trail stays.
        (straight - 4, {"rotation": -60, "rotationTime": 5, "m_Pofeng": True, "m_Tuowei": True, "m_TuoweiScale": 1.2}),
        (straight + math.pi * radius - 4, {"rotation": 0, "rotationTime": 5, "m_Pofeng": False, "m_Tuowei": True,
                                           "m_TuoweiScale": 0.8}),
        (2 * straight + math.pi * radius - 4, {"rotation": -45, "rotationTime": 4, "m_Pofeng": True, "m_Tuowei": True,
                                               "m_TuoweiScale": 1.0}),
        (TRACK_LENGTH - 8, {"rotation": 0, "rotationTime": 5, "m_Pofeng": False, "m_Tuowei": False,
                            "m_TuoweiScale": 1.0}),
    ]
    for d, values in markers:
        comp = {"type": "DriftingPoint", "m_Speed": 1.0}
        comp.update(values)
        children.append({"name": "DriftingPoint", "transform": {"position": at(d)},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [12, 8, 12]}, comp]})
    children.append({"name": "Asphalt", "layer": SCENERY_LAYER, "components": [look("ring", [0.2, 0.2, 0.22, 1],
                                                            [2 * radius, 0.05, straight + 2 * radius]),
                                                       art("Track")]})
    return {"name": "Road", "components": [{"type": "SplinePath", "closed": True, "points": pts}],
            "children": children}, length


def main():
    names = hero_names()
    for level, name in names:
        write("Prefab/Zorv_Modle/Hero/" + name, vehicle(level, name))
    write("Prefab/Zorv_Modle/Hero/cheshou", {"name": "cheshou", "components": [look("capsule", [0.95, 0.8, 0.6, 1],
                                                                                        [0.5, 0.8, 0.5]),
                                                                                   art("Driver")],
                                               "children": [{"name": "Helmet", "transform": {"position": [0, 0.6, 0]},
                                                             "components": [look("sphere", [0.9, 0.1, 0.1, 1],
                                                                                 [0.55, 0.55, 0.55])]}]})
    write("Prefab/Zorv_Modle/Hero/box", box("box", [0.72, 0.52, 0.3, 1], 1.6))
    write("Prefab/Zorv_Modle/Hero/box2ji", box("box2ji", [0.3, 0.55, 0.9, 1], 1.8))
    write("Prefab/Zorv_Modle/Hero/box3ji", box("box3ji", [0.85, 0.7, 0.15, 1], 2.0))
    write("Prefab/Zorv_Modle/Goods/paizi", {"name": "paizi", "components": [look("sign", [0.95, 0.95, 0.95, 1],
                                                                                 [0.8, 1.0, 0.1]),
                                                                            art("Sign")]})
    write("Prefab/Common/TarmacItem", {
        "name": "TarmacItem", "layer": "Park",
        "components": [{"type": "BoxCollider", "size": [2.6, 0.4, 3.0], "center": [0, 0.2, 0]},
                       look("plate", [0.55, 0.57, 0.6, 1], [2.6, 0.05, 3.0])],
        "children": [
            # The pad's art is drawn at 7 units a side; the slot is 2.6 by 3.
            {"name": "Art", "transform": {"scale": [0.37, 0.37, 0.43]}, "components": [art("ParkPad")]},
            {"name": "Object023", "transform": {"position": [-0.65, 0.01, 0]},
             "components": [look("plate", [0.95, 0.75, 0.1, 1], [1.3, 0.03, 3.0])]},
            {"name": "Object038", "transform": {"position": [0.65, 0.01, 0]},
             "components": [look("plate", [0.95, 0.75, 0.1, 1], [1.3, 0.03, 3.0])]},
        ]})
    write("Prefab/Common/HudText", {"name": "HudText", "components": [{"type": "HudText"}, {"type": "HudTextLabel"}]})
    road, length = track()
    write("Prefab/Common/Road", road)
    write("Scenes/MainScene", {"name": "MainScene", "children": [
        {"name": "Root", "children": [
            {"name": "UIBackgrounds"},
            {"name": "MainWindow", "children": [
                {"name": "m_Delete", "components": [{"type": "DeleteCarItem", "center": [620, 110], "delDistance": 60}]}
            ]},
        ]},
        # Two cameras share the screen: the track camera draws the grass and the lap as a strip near
        # the top, the apron camera draws the slots and their vehicles below it. Each sees only its
        # own height band (the track lies 17 units below the apron), so neither covers the other.
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": [-27, 40, -46.3], "rotation": [90, 0, 0]},
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 12, "nearClipPlane": 0.3,
                         "farClipPlane": 50, "cullingMask": ALL_BUT_SCENERY},
                        # The four columns and four rows of the largest apron, with a margin.
                        {"type": "CameraFraming", "center": [-27, 0, -46.3], "size": [15.5, 17.5],
                         "screenRect": [0.17, 0.16, 0.66, 0.53]}]},
        {"name": "RoadCamera", "transform": {"position": [50, 120, -0.5], "rotation": [90, -90, 0]},
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 220, "depth": -1,
                         "nearClipPlane": 122, "farClipPlane": 300},
                        # The whole lap with its kerbs, its long side across the screen.
                        {"type": "CameraFraming", "center": [50, -17, -0.5], "size": [345, 93],
                         "screenRect": [0.03, 0.70, 0.94, 0.145]}]},
        {"name": "Main Sence", "children": [{"name": "luntai", "children": [
            {"name": "guanggaopai (1)", "transform": {"position": [50, -16, -0.5]},
             "components": [look("billboard", [0.1, 0.5, 0.9, 1], [12, 5, 0.3]), art("Billboard")]}]}]},
        {"name": "Ground", "layer": SCENERY_LAYER, "transform": {"position": [0, -17.5, 0], "scale": [5, 1, 5]}, "components": [art("Ground")]},
        # The slab under the apron, seen by the apron camera only (the track camera sees below y = -2).
        {"name": "ApronGround", "layer": "Park", "transform": {"position": [-27, -0.3, -46.3]},
         "components": [{"type": "ArtModel", "art": "Apron", "lit": False}]},
        {"name": "Oringin", "transform": {"position": [0, 0, 0]}},
        {"name": "BattlePlate", "components": [{"type": "BattlePlate"}]},
    ]})
    print("track length", round(length, 4), "vehicles", len(names))


if __name__ == "__main__":
    main()
