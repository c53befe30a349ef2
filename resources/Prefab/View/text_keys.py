#!/usr/bin/env python3
"""Gives every OVText of the view templates whose text is a row of the English language table that row's
key (m_textKey), so the view shows the text in the player's language when it binds; m_lanText stays
the English text and the fallback. The templates' writer calls it; run it alone after adding rows
(hand-written templates elsewhere name their "m_textKey" themselves):

    python3 resources/Prefab/View/text_keys.py

A text shown in code goes through LanguageManager::Text("key") instead."""
import glob
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def english_keys():
    """English text -> key; the first row wins where two keys share a text."""
    keys = {}
    with open(os.path.join(ROOT, "Language", "en.txt"), encoding="utf-8") as f:
        for line in f.read().splitlines()[1:]:
            key, _, text = line.partition("\t")
            if key and text:
                keys.setdefault(text, key)
    return keys


def add_keys(node, keys):
    for c in node.get("components", []):
        if c.get("type") == "OVText":
            key = keys.get(c.get("m_lanText", ""))
            if key:
                c["m_textKey"] = key
            else:
                c.pop("m_textKey", None)
    for child in node.get("children", []):
        add_keys(child, keys)
    return node


def main():
    keys = english_keys()
    for path in sorted(glob.glob(os.path.join(HERE, "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            node = json.load(f)
        before = json.dumps(node)
        add_keys(node, keys)
        if json.dumps(node) != before:
            with open(path, "w", encoding="utf-8") as f:
                json.dump(node, f, ensure_ascii=False, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
