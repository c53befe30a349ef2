#!/usr/bin/env python3
"""Writes the templates of the coin and diamond rain: the controller with its areas and one piece per type.

Run from the repository root: python3 resources/Prefab/Zorv_Modle/make_dropitem_templates.py
Pieces show up above the middle of the apron (seen by the main camera), bounce on the board's ground
plane and fly home onto the gold or diamond counter."""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Models", "DropItems", "Prefab")
BASE = "Prefab/Zorv_Modle/Models/DropItems/Prefab/"


def write(name, node):
    os.makedirs(HERE, exist_ok=True)
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(node, f, ensure_ascii=False, indent=1)
        f.write("\n")


def piece(name, art, item_type, scale):
    # Mass tempers the one push (an impulse) to a scatter that stays over the apron.
    return {"name": name, "transform": {"scale": [scale, scale, scale]}, "components": [
        {"type": "ArtModel", "art": art},
        {"type": "Rigidbody", "mass": 12, "bounciness": 0.45, "groundFriction": 0.5},
        {"type": "BoxCollider", "size": [1, 1, 1]},
        {"type": "DropItemInfo", "itemType": item_type, "maxDropNum": 25, "dropForce": 70, "endSize": 0.4,
         "recoveryWaitTime": 3, "recoveryTime": 0.35, "startDropTime": 0.05},
    ]}


def body():
    return {"name": "DropItemsBody", "components": [
        {"type": "DropItemsController", "saveArea": "SaveArea", "startArea": "StartArea",
         "targets": {"Coins": "CoinsTarget", "Diamonds": "DiamondsTarget"},
         "pieces": {"Coins": BASE + "Coins", "Diamonds": BASE + "Diamonds"},
         "gravity": 98.1, "groundY": 0.0, "dropDisTime": 0.05, "fullScreenDropTime": 60},
    ], "children": [
        {"name": "SaveArea", "transform": {"position": [0, -200, 0]}},
        {"name": "StartArea", "transform": {"position": [-27, 24, -46.3]}},
        {"name": "CoinsTarget", "components": [{"type": "DropItemsTarget", "targetItem": 0}]},
        {"name": "DiamondsTarget", "components": [{"type": "DropItemsTarget", "targetItem": 1}]},
    ]}


if __name__ == "__main__":
    write("DropItemsBody", body())
    write("Coins", piece("Coins", "Coin", 0, 1.6))
    write("Diamonds", piece("Diamonds", "Diamond", 1, 1.6))
