#!/usr/bin/env python3
"""Values every free reward of the tables in hours of the income the player has where it is met.

    python3 app/tools/reward_audit.py RUN.csv [--readme resources/NewConfigs/README.md]

RUN.csv is a `lapmerge-sim --csv` run (its attentive player's rows are read: the minute each vehicle
and player level is first had, and the income then). Each reward is valued at the first and the last
point it is met; the limits are 5 minutes and 12 hours of income. With --readme the section
"## Reward audit" of that file is written again; the exit status is 1 when a reward is out of bounds.
"""
import csv
import math
import os
import sys

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "NewConfigs")
LOW_H, HIGH_H = 5 / 60, 12.0
DIAMONDS_PER_HOUR = 10  # the time props' rate: 1 hour of income for 10 diamonds
KIND_NAMES = {1: "hours of income", 2: "supply boxes", 3: "speed-up seconds", 4: "x5 boost seconds",
              5: "diamonds", 6: "coins", 7: "currency units", 8: "achievement"}


def table(stem):
    with open(os.path.join(TABLES, stem + ".txt"), encoding="utf-8") as f:
        rows = [line.rstrip("\r\n").split("\t") for line in f if line.strip()]
    return [dict(zip(rows[0], r)) for r in rows[1:]]


def amount(mantissa, unit, base):
    return float(mantissa) * base ** int(unit)


class Run:
    def __init__(self, path):
        self.vehicle, self.player, self.rows = {}, {}, []
        with open(path) as f:
            for r in csv.DictReader(f):
                if r["strategy"] != "attentive":
                    continue
                minute, income = int(r["minute"]), float(r["income_per_sec"])
                self.rows.append((minute, int(r["highest_level"]), income))
                self.vehicle.setdefault(int(r["highest_level"]), (minute, income))
                self.player.setdefault(int(r["player_level"]), (minute, income))
        self.end = self.rows[-1][0]

    def income_near(self, minute):
        """The income at `minute` (the best of it and the next two minutes: a merge or a recall can
        leave the track half empty for a moment)."""
        best = 0.0
        for m, _, income in self.rows:
            if minute <= m <= minute + 2:
                best = max(best, income)
        return best

    def first(self, levels, level):
        hits = [m for lv, (m, _) in levels.items() if lv >= level]
        return None if not hits else (min(hits), self.income_near(min(hits)))

    def at_vehicle(self, level):
        return self.first(self.vehicle, level)

    def at_player(self, level):
        return self.first(self.player, level)


def span(minutes):
    if minutes < 120:
        return "%d min" % minutes
    if minutes < 48 * 60:
        return "%.1f h" % (minutes / 60)
    return "%.1f days" % (minutes / 1440)


def hours_text(h):
    return "%.0f min" % (h * 60) if h < 1 else "%.1f h" % h


def box_hours(run, drops, minute, income, count):
    """Boxes of the better drop table at the vehicle level had at `minute`, valued at their price."""
    level = max([lv for m, lv, _ in run.rows if m <= minute] or [1])
    row = drops[min(level, len(drops)) - 1]
    levels = [int(x) for x in row["drophero_level"].split("#")]
    weights = [int(x) for x in row["random"].split("#")]
    price = sum(w * PRICES[lv] for lv, w in zip(levels, weights)) / sum(weights)
    return count * price / income / 3600 if income > 0 else math.inf


def kind_hours(kind, num, run, drops, minute, income):
    if kind == 1:
        return float(num)
    if kind == 3:
        return 0.5 * num / 3600  # every racing vehicle 1.5 times as fast
    if kind == 4:
        return 4.0 * num / 3600  # five times the income instead of once
    if kind == 5:
        return num / DIAMONDS_PER_HOUR
    if kind == 2:
        return box_hours(run, drops, minute, income, num)
    if kind in (6, 7):
        coins = num if kind == 6 else num * 10000
        return coins / income / 3600 if income > 0 else math.inf
    return None


PRICES = {}


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    run = Run(argv[1])
    heroes = table("HeroAttributemain")
    for h in heroes:
        p = float(h["hero_price"])
        PRICES[int(h["id"])] = math.trunc(10 ** (int(h["hero_price_unit"]) + 5) * p) if int(h["hero_price_unit"]) else p
    drops = table("HighDropHeromain")
    unlock = {r["system_name"]: int(r["hero_level"]) for r in table("SystemUnlock")}
    lines, bad = [], []

    def row(where, what, points):
        """points: (minute, hours) where met; the first and the last are shown."""
        points = [p for p in points if p is not None and p[1] is not None]
        if not points:
            lines.append("| %s | %s | not met in %s | | |" % (where, what, span(run.end)))
            return
        first, last = points[0], points[-1]
        values = [h for _, h in points]
        ok = all(LOW_H <= h <= HIGH_H for h in values)
        if not ok:
            bad.append("%s %s" % (where, what))
        shown = hours_text(first[1]) if len(points) == 1 or abs(first[1] - last[1]) < 1e-9 else \
            "%s to %s" % (hours_text(min(values)), hours_text(max(values)))
        lines.append("| %s | %s | %s%s | %s | %s |" % (
            where, what, span(first[0]), "" if len(points) == 1 else " to " + span(last[0]), shown,
            "yes" if ok else "**no**"))

    # Rewards met all game long from an unlock on: valued from the unlock to the end.
    def through(level):
        start = run.at_vehicle(level)
        if start is None:
            return []
        return [(m, inc) for m, lv, inc in run.rows if m >= start[0] and inc > 0 and m % 60 == 0] or [start]

    wheel_points = through(unlock.get("Lucky Wheel", 6))
    for w in table("Turntable"):
        kind, num = int(w["reward_type"]), int(w["reward_num"])
        row("Lucky wheel", "%s: %d %s" % (w["reward_name"], num, KIND_NAMES[kind]),
            [(m, kind_hours(kind, num, run, drops, m, inc)) for m, inc in wheel_points])
    drone_points = through(6)
    for g in table("Goods"):
        kind, num = int(g["max_plane_num"]), int(g["level_up_exp"])
        row("Drone gift %s" % g["id"], "%d %s" % (num, KIND_NAMES[kind]),
            [(m, kind_hours(kind, num, run, drops, m, inc)) for m, inc in drone_points])
    speed_points = through(unlock.get("Speed", 3))
    for i, s in enumerate(table("SpeedUpReward"), 1):
        kind, num = int(s["type"]), int(s["num"])
        row("Speed-up phase %d" % i, "%d %s" % (num, KIND_NAMES[kind]),
            [(m, kind_hours(kind, num, run, drops, m, inc)) for m, inc in speed_points])
    for r in table("RechargeConfig"):
        if r["product_type"] != "video" or not r["reward_prop1"]:
            continue
        parts = [tuple(int(x) for x in p.split(",")) for p in r["reward_prop1"].split("|")]
        row("Day's offer", " + ".join("%d %s" % (n, KIND_NAMES[k]) for k, n in parts),
            [(m, sum(kind_hours(k, n, run, drops, m, inc) for k, n in parts)) for m, inc in through(1)])
    for u in table("UserLevel")[1:]:
        level = int(u["id"])
        coins = amount(u["reward_gold"], u["level_up_reward_units"], 1000)
        at = run.at_player(level)
        value = None if at is None or at[1] <= 0 else coins / at[1] / 3600 + int(u["reward_diamond"]) / DIAMONDS_PER_HOUR
        what = "%.3g coins" % coins
        if int(u["reward_diamond"]):
            what += " + %s diamonds" % u["reward_diamond"]
        row("Player level %d" % level, what, [None if at is None else (at[0], value)])
    for t in table("Task"):
        award = t["comm_award"].split("|")
        kind, num = int(award[0]), int(award[1])
        if kind == 3 or t["sence_id"] == "0":
            continue  # an achievement badge, or a milestone the task window never offers
        cond = t["complete_condition"].split("|")
        if int(t["task_type"]) == 2:
            level, count = int(cond[0]), int(cond[1])
            # Five karts of a level are had about when the level two above is reached.
            at = run.at_vehicle(level + (2 if count > 1 else 0))
        else:
            at = (0, run.income_near(0))
        if kind == 1:
            value = None if at is None or at[1] <= 0 else num / at[1] / 3600
        else:
            value = num / DIAMONDS_PER_HOUR
        row("Task %s" % t["ID"], "%s: %d %s" % (t["task_name"], num, "coins" if kind == 1 else "diamonds"),
            [None if at is None else (at[0], value)])
    head = ["## Reward audit", "",
            "Written by `python3 app/tools/reward_audit.py RUN.csv --readme resources/NewConfigs/README.md` from",
            "the attentive player's rows of `lapmerge-sim --check-pacing --days 60 --csv RUN.csv` (seed 1). Each",
            "free reward is valued in hours of the income the player has where it is met (at the minute the",
            "level that brings it is first had; rewards that come all game long from the wheel, the drone and",
            "the speed-up at every hour from their unlock on). Diamonds count at the time props' 10 an hour, the",
            "x5 boost at four times its seconds, the speed-up at half, supply boxes at the price of what they",
            "hold. The limits: no less than 5 minutes, no more than 12 hours.", "",
            "| Where | Reward | Met | Worth | Within |", "|---|---|---|---|---|"]
    section = "\n".join(head + lines) + "\n\n" + (
        "Every reward is within the limits.\n" if not bad else
        "Out of the limits: %s.\n" % ", ".join(bad))
    if "--readme" in argv:
        path = argv[argv.index("--readme") + 1]
        text = open(path, encoding="utf-8").read()
        start = text.find("## Reward audit")
        if start < 0:
            text = text.rstrip("\n") + "\n\n" + section
        else:
            end = text.find("\n## ", start + 1)
            text = text[:start] + section + ("\n" + text[end + 1:] if end >= 0 else "")
        with open(path + ".new", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".new", path)
    else:
        print(section)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
