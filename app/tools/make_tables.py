#!/usr/bin/env python3
"""Writes the game's data tables under resources/NewConfigs/ from the formulas of its README.

Run from anywhere: python3 app/tools/make_tables.py. Tune the constants below, run it, then
`lapmerge-tables validate` and `lapmerge-tables simulate` to check the result.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "NewConfigs")
LEVELS = 50          # vehicle levels
PLAYER_LEVELS = 60   # player levels

# Economy constants (see README.md).
PRICE_1 = 100.0      # coin price of level 1
PRICE_RATIO = 2.12   # price of level n+1 / price of level n
INCOME_1 = 3.0       # income per second of level 1
INCOME_STEP0 = 1.82  # income ratio from level 1 to 2 ...
INCOME_STEP_FALL = 0.010  # ... falling by this much per level
COEF_1, COEF_50 = 1.07, 1.13  # price growth per purchase, level 1 and level 50
LAP_1, LAP_50 = 12.0, 6.0     # lap seconds, level 1 and level 50


def sig3(x):
    """Rounds to three significant digits (whole numbers below 1000)."""
    if x < 1000:
        return float(round(x))
    e = math.floor(math.log10(x))
    return round(x / 10 ** (e - 2)) * 10 ** (e - 2)


def price(n):
    return sig3(PRICE_1 * PRICE_RATIO ** (n - 1))


def income(n):
    v = INCOME_1
    for k in range(2, n + 1):
        v *= INCOME_STEP0 - INCOME_STEP_FALL * (k - 2)
    return float("%.3g" % v)


def price_columns(p):
    """hero_price, hero_price_unit: below 10^6 the plain price, else mantissa x 10^(unit+5)."""
    if p < 1e6:
        return fmt(p), 0
    e = math.floor(math.log10(p) + 1e-9)
    return fmt(p / 10 ** e), e - 5


def thousands(v):
    """mantissa, unit with value = mantissa x 1000^unit and 1 <= mantissa < 1000."""
    unit = 0
    while v >= 1000:
        v /= 1000.0
        unit += 1
    return fmt(v), unit


def fmt(x):
    return "%.6g" % (x + 0.0 if x != 0 else 0.0)


def can_buy(u):
    return max(1, u - 3)


def diamond_buy(u):
    return max(can_buy(u), u - 1)


def drop_base(u):
    # Close enough to the top for the apron to chain it up without the shop (README.md).
    return max(1, u - min(3 + u // 3, 6 + u // 6))


def track(level):
    return min(3 + (level - 1) // 3, 12)


def apron(level):
    return min(6 + (level - 1) // 3, 16)


def user_exp(level):
    return 0 if level == 1 else int(round(20 * (level - 1) ** 2.5))


NAMES = ["Pebble", "Sprout", "Buggy", "Scooter", "Dart", "Comet", "Rocket", "Falcon", "Hornet", "Viper",
         "Cobra", "Mustang", "Panther", "Jaguar", "Tornado", "Cyclone", "Thunder", "Blizzard", "Avalanche",
         "Meteor", "Nebula", "Pulsar", "Quasar", "Photon", "Ion", "Plasma", "Fusion", "Vortex", "Zephyr",
         "Mirage", "Phantom", "Specter", "Eclipse", "Solstice", "Equinox", "Aurora", "Horizon", "Zenith",
         "Apex", "Summit", "Titan", "Atlas", "Colossus", "Leviathan", "Behemoth", "Hyperion", "Helios",
         "Orion", "Andromeda", "Infinity"]
assert len(NAMES) == LEVELS and len(set(NAMES)) == LEVELS


def write(stem, columns, rows):
    lines = ["\t".join(columns)] + ["\t".join(str(c) for c in r) for r in rows]
    with open(os.path.join(OUT, stem + ".txt"), "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def drop_lists(u, first, weights_by_count):
    top = max(1, u - 1)
    levels = [lv for lv in range(first, first + 3) if lv <= top] or [1]
    return "#".join(map(str, levels)), weights_by_count[len(levels)]


def main():
    write("TextAsset", ["id", "FilePath"],
          [(i, "NewConfigs/" + s) for i, s in [
              (1, "CoinUnits"), (2, "DropHeromain"), (3, "EquipmentInfomain"), (4, "FreeBonus"),
              (5, "FreeBuyHeromain"), (6, "FreeUpgrade"), (7, "Goods"), (8, "GuideHelp"),
              (9, "HeroAttributemain"), (10, "HighDropHeromain"), (12, "OfflineReward"), (13, "Park"),
              (14, "RechargeConfig"), (15, "Sharemain"), (16, "ShopBuyHeromain"), (17, "SpeedUpReward"),
              (18, "SystemUnlock"), (19, "Task"), (20, "TimePrice"), (21, "Turntable"), (22, "GainBuff"),
              (23, "UserLevel"), (24, "RankName")]])

    suffixes = ["", "K", "M", "B", "T"]
    letters = "abcdefghijklmnopqrstuvwxyz"
    for a in letters:
        for b in letters:
            suffixes.append(a + b)
    write("CoinUnits", ["id", "metering"], [(k, suffixes[k]) for k in range(0, 67)])

    heroes = []
    for n in range(1, LEVELS + 1):
        hp, hu = price_columns(price(n))
        pm, pu = thousands(income(n))
        lap = round(LAP_1 - (LAP_1 - LAP_50) * (n - 1) / (LEVELS - 1), 1)
        coef = round(COEF_1 + (COEF_50 - COEF_1) * (n - 1) / (LEVELS - 1), 3)
        diamonds = 5 * math.ceil((10 + 2 * n) / 5)
        heroes.append((n, NAMES[n - 1], "Hero1_%02d" % n, fmt(lap), pm, pu, 2 * n, hp, hu, fmt(coef),
                       can_buy(n), diamond_buy(n), diamonds))
    write("HeroAttributemain", ["id", "hero_name", "hero_pic", "hero_circle_time", "profit_per_sec",
                                "profit_per_sec_unit", "merge_exp", "hero_price", "hero_price_unit",
                                "hero_price_coefficient", "can_buy_hero_level", "diamond_buy_level",
                                "hero_price_diamond"], heroes)

    write("DropHeromain", ["id", "fall_lv", "probability"],
          [(u, *drop_lists(u, drop_base(u), {1: "100", 2: "70#30", 3: "60#30#10"})) for u in range(1, LEVELS + 1)])
    write("HighDropHeromain", ["id", "drophero_level", "random"],
          [(u, *drop_lists(u, drop_base(u) + 2, {1: "100", 2: "70#30", 3: "50#35#15"}))
           for u in range(1, LEVELS + 1)])
    write("ShopBuyHeromain", ["id", "gold_buymax_level", "diamond_buy_level", "free_hero_level"],
          [(u, can_buy(u), "#".join(str(x) for x in range(can_buy(u) + 1, diamond_buy(u) + 1)) or "0",
            max(1, u - 8)) for u in range(1, LEVELS + 1)])
    write("FreeBuyHeromain", ["id", "hero_level", "free_hero_level"],
          [(u, u, max(1, u - 8)) for u in range(1, LEVELS + 1)])

    # Player levels: capacity every third level, a coin reward worth about two vehicles of the
    # level the player is usually at, diamonds every fifth level (12 milestones, 4 groups of 3).
    users, parks = [], []
    for lv in range(1, PLAYER_LEVELS + 1):
        gold = 0 if lv == 1 else price(max(1, lv - 10))
        gm, gu = thousands(gold) if gold else ("0", 0)
        diamonds = 10 + 2 * (lv // 5) if lv % 5 == 0 else 0
        users.append((lv, user_exp(lv), apron(lv), track(lv), gm, gu, diamonds))
        slots = []
        for i in range(apron(lv)):
            col, row = i % 4, i // 4
            slots.append("%s,0,%s" % (fmt(-5.25 + 3.5 * col), fmt(-4.2 * row)))
        parks.append((lv, apron(lv), "\u4e28".join(slots)))
    write("UserLevel", ["id", "level_up_exp", "max_plane_num", "max_plane_in_run", "reward_gold",
                        "level_up_reward_units", "reward_diamond"], users)
    write("Park", ["id", "number", "type"], parks)

    write("OfflineReward", ["id", "min_time", "max_time", "revenue_multiple"],
          [(1, 0, 1, 50), (2, 1, 2, 40), (3, 2, 4, 30), (4, 4, 8, 20)])
    write("SpeedUpReward", ["id", "type", "num"], [(1, 6, 1), (2, 6, 2), (3, 5, 10)])
    write("TimePrice", ["id", "time_hour", "time_type", "diamond_price", "diamond_increase", "time_pic"],
          [(1, 1, 1, 10, 0, "TimeProp_01"), (2, 4, 1, 35, 10, "TimeProp_02"), (3, 12, 1, 90, 20, "TimeProp_03"),
           (4, 1, 2, 160, 30, "TimeProp_04"), (5, 3, 2, 420, 40, "TimeProp_05"), (6, 7, 2, 900, 50, "TimeProp_06")])

    sectors = [("Income x5", 1, 300, 2000, 1500), ("Gift box", 2, 2, 2000, 1500), ("Speed up", 3, 300, 2000, 1500),
               ("Earnings", 4, 2, 1500, 2000), ("Diamonds", 5, 5, 1500, 1500), ("Diamonds", 5, 10, 700, 1200),
               ("Diamonds", 5, 20, 250, 600), ("Diamonds", 5, 50, 50, 200)]
    rows, low_n, low_s = [], 0, 0
    for i, (name, kind, num, wn, ws) in enumerate(sectors, 1):
        rows.append((i, name, kind, num, "%d,%d" % (low_n, low_n + wn - 1), "%d,%d" % (low_s, low_s + ws - 1)))
        low_n += wn
        low_s += ws
    assert low_n == 10000 and low_s == 10000
    write("Turntable", ["id", "reward_name", "reward_type", "reward_num", "weight_normal", "weight_special"], rows)

    buffs, i = [], 1
    for kind, name, values, pic in [
            (1, "Income +{}%", [0.1, 0.2, 0.35, 0.5, 0.7, 1.0], "Images/Common/gold_24"),
            (2, "Track speed +{}%", [0.05, 0.1, 0.15, 0.2, 0.25], "Images/SpeedUp/SpeedUp_Speed_02"),
            (3, "Exchange fee -{}%", [0.02, 0.04, 0.06, 0.08, 0.1], "Images/Common/gold_15")]:
        for level, value in enumerate(values, 1):
            cost_level = min(LEVELS - 2, 4 + 4 * level + kind)
            buffs.append((i, name.format(round(value * 100)), kind, level, fmt(value), cost_level,
                          2 + level // 2, pic))
            i += 1
    write("GainBuff", ["id", "buff_name", "buff_type", "buff_level", "buff_value", "buff_cost_level",
                       "buff_cost_num", "picture_name"], buffs)

    equips = []
    for k in range(1, 11):
        pm, pu = thousands(3 * price(6 + 4 * k))
        equips.append((k, "Runway Lv.%d" % k, 1, "0.05", pm, pu, k))
    for k in range(1, 11):
        pm, pu = thousands(3 * price(8 + 4 * k))
        equips.append((10 + k, "Discount Lv.%d" % k, 2, "0.02", pm, pu, k))
    write("EquipmentInfomain", ["id", "equip_name", "equip_type", "equip_value", "equip_price", "equip_price_unit",
                                "equip_level"], equips)

    write("RechargeConfig", ["id", "product_type", "show_price", "price", "diamond", "reward_prop1", "hot", "off",
                             "time", "picture", "level_up_reward_units"],
          [(1, "diamond", "1.99", "0.99", 60, "", 0, 0, 0, "diamonds_01", ""),
           (2, "diamond", "7.99", "4.99", 330, "", 0, 10, 0, "diamonds_02", ""),
           (3, "diamond", "14.99", "9.99", 700, "", 1, 15, 0, "diamonds_03", ""),
           (4, "diamond", "29.99", "19.99", 1500, "", 0, 25, 0, "diamonds_04", ""),
           (5, "diamond", "69.99", "49.99", 4000, "", 1, 35, 0, "diamonds_05", ""),
           (6, "diamond", "139.99", "99.99", 8500, "", 0, 40, 0, "diamonds_06", ""),
           # The day's offer, paid by a rewarded video, until midnight (24 hours after it): each
           # reward is "reward type,amount" (50 diamonds, 2 supply boxes, 1 hour of income).
           (7, "video", "2.99", "0", 0, "5,50|2,2|1,1", 1, 70, 24, "diamonds_03", "")])

    # UFO gift: the draw covers 1..99; kinds are the reward types 1..7.
    goods = [(1, 1, 300), (2, 2, 2), (3, 3, 300), (4, 4, 1), (5, 5, 5), (6, 6, 1), (7, 7, 10)]
    write("Goods", ["id", "max_plane_num", "level_up_exp"], goods)
    write("FreeBonus", ["id", "type", "probability"],
          [(1, 1, "1,15"), (2, 2, "16,35"), (3, 3, "36,50"), (4, 4, "51,70"), (5, 5, "71,80"), (6, 6, "81,92"),
           (7, 7, "93,100")])
    write("FreeUpgrade", ["id", "differ_level", "added_level", "rate"],
          [(1, 0, 1, 30), (2, 1, 1, 25), (3, 2, 2, 20), (4, 3, 2, 15), (5, 4, 3, 10), (6, 5, 3, 5)])
    write("Sharemain", ["id", "share_reward", "share_reward_units"], [(1, 5, 1), (2, 20, 1), (3, 100, 1)])

    write("SystemUnlock", ["id", "type", "system_name", "user_level", "hero_level", "guide_id", "image_path"],
          [(90, 0, "Tutorial", 1, 0, 10000, "0"),
           (12, 5, "Shop", 1, 2, 0, "Images/Common_Icon/Main_EnterIcon_Shop"),
           (10, 4, "Speed", 1, 3, 10001, "Images/Common_Icon/Main_EnterIcon_SpeedUp"),
           (5, 2, "Tasks", 1, 4, 0, "Images/Common_Icon/Main_EnterIcon_Task"),
           (91, 0, "Drone", 1, 5, 10002, "0"),
           (2, 1, "Lucky Wheel", 1, 6, 0, "Images/Common_Icon/Main_EnterIcon_Turntable"),
           (1, 1, "Rank", 1, 7, 0, "Images/Common_Icon/Main_EnterIcon_Rank"),
           (6, 1, "Boosts", 1, 8, 0, "Images/Common_Icon/Main_EnterIcon_Gain"),
           (3, 1, "Time Props", 1, 9, 0, "Images/Common_Icon/Main_EnterIcon_Time"),
           (7, 2, "Mail", 1, 10, 0, "Images/Common_Icon/Main_EnterIcon_Mail"),
           (11, 3, "Big Coin", 1, 11, 0, "Images/Common_Icon/Main_EnterIcon_Coin"),
           (8, 2, "Exchange", 1, 12, 0, "Images/Common_Icon/Main_EnterIcon_Currency")])

    buy = "MainWindow/BackGround/MainPageView/m_BuyButton"
    guide = [
        (10000, 1, 1, "0", "", "Welcome to the track! Let's build a team of racers."),
        (10000, 2, 2, buy, "", "Tap here to buy a kart."),
        (10000, 3, 2, buy, "", "Buy one more."),
        (10000, 4, 1, "0", "", "Two karts of the same level merge into a better one."),
        (10000, 5, 1, "0", "", "Drag one kart onto the other."),
        (10000, 6, 4, "0", "", "Merge them!"),
        (10000, 7, 1, "0", "", "Karts earn coins on the track. Send it out!"),
        (10000, 8, 4, "0", "", "Drag the kart to the track."),
        (10000, 9, 1, "0", "", "Here is a gift box with a free kart."),
        (10000, 10, 3, "0", "", "Tap your kart on the track to call it back."),
        (10000, 11, 3, "0", "", "Now tap the box to open it!"),
        (10000, 12, 4, "0", "", "Merge the two karts."),
        (10000, 13, 4, "0", "", "Send it out again. Enjoy the race!"),
        (10001, 1, 1, "0", "", "Speed boost unlocked: every kart laps faster for a while."),
        (10001, 2, 5, "MainWindow/BackGround/MainPageView/m_SpeedButton", "Images/Common_Icon/Main_EnterIcon_SpeedUp", "Speed"),
        (10001, 3, 2, "MainWindow/BackGround/MainPageView/m_SpeedButton", "", "Tap to boost. Here are 3 diamonds to start with."),
        (10002, 1, 1, "0", "", "A drone is flying over the track!"),
        (10002, 2, 3, "UAVRoad/UAV/UAVModel", "", "Tap the drone to catch its gift."),
        (10002, 3, 1, "0", "", "Drones bring gifts every now and then. Keep an eye on the sky!"),
    ]
    write("GuideHelp", ["ID", "guide_id", "guide_step", "guide_type", "button_pos", "ismask", "image_path",
                        "content_text", "mask_x", "mask_y"],
          [(i, g, s, t, pos, 1 if t in (2, 3, 4) else 0, img or "0", text, 0, 0)
           for i, (g, s, t, pos, img, text) in enumerate(guide, 1)])

    write_tasks()
    write_names()


def write_tasks():
    tasks = [(1, 1, 1, 1, "Daily merges", "Merge 30 karts today", 1, "30", "2|5", 1),
             (2, 2, 1, 2, "Daily videos", "Watch 3 videos today", 1, "3", "2|5", 1)]
    # Career: levels 2..13 have two tasks (1 and 5 karts), levels 14..50 one (1 kart); 61 rows.
    tid = 3
    for level in range(2, LEVELS + 1):
        for count in ([1, 5] if level <= 13 else [1]):
            if level <= 12:
                award = "1|%d" % int(3 * count * price(level))
            else:
                award = "2|%d" % (5 + level // 5 + (5 if count > 1 else 0))
            tasks.append((tid, tid, 2, 100 + level, "Collector Lv.%d" % level,
                          "Get %d kart%s of level %d" % (count, "s" if count > 1 else "", level),
                          max(1, level - 1), "%d|%d" % (level, count), award, 1))
            tid += 1
    assert tid == 64
    # Rows 64..115 keep task n on row n; lifetime merge milestones, not offered by the task window.
    for k in range(52):
        tasks.append((tid, tid, 3, 2, "Merge master %d" % (k + 1), "Merge %d karts in total" % (100 * (k + 1) ** 2),
                      1, str(100 * (k + 1) ** 2), "2|%d" % (5 + k), 0))
        tid += 1
    for k, rank in enumerate([1000, 500, 100, 50, 10, 5, 4, 3, 2, 1], 1):
        tasks.append((tid, tid, 4, 16, "Ranking %d" % k, "Reach rank %d" % rank, 1, str(rank), "3|%d" % k, 1))
        tid += 1
    assert tid == 126
    write("Task", ["ID", "task_id", "task_type", "task_subtype", "task_name", "task_desc", "accept_level",
                   "complete_condition", "comm_award", "sence_id"], tasks)


def write_names():
    first = ["Ada", "Blake", "Casey", "Dana", "Eli", "Finn", "Gale", "Hana", "Ivo", "Jade", "Kai", "Lena", "Milo",
             "Nora", "Otto", "Pia", "Quinn", "Rosa", "Sami", "Tess", "Uma", "Vito", "Wren", "Xena", "Yuri", "Zoe",
             "Arlo", "Bea", "Cleo", "Dex", "Ezra", "Faye", "Gus", "Hugo", "Iris", "Jonah", "Kira", "Luca", "Maya",
             "Nico", "Olive", "Remy"]
    last = ["Swift", "Rivers", "Stone", "Hale", "Frost", "Vance", "Blaze", "Marsh", "Storm", "Fields", "Wolfe",
            "Reed", "Crane", "Dale", "Knox", "Lane", "Moss", "Park", "Quill", "Rhodes", "Sterling", "Thorne", "Vale",
            "West", "Yates", "Ashby", "Brook", "Carver", "Drake", "Ember", "Finch", "Grove", "Hart", "Ives", "Jett",
            "Keel", "Lark", "Monroe", "Nash", "Oakley", "Piper", "Royce"]
    assert len(first) >= 40 and len(last) >= 40
    rows = [(i + 1, first[i], last[(i * 5) % len(last)]) for i in range(len(first))]
    write("RankName", ["id", "name", "last_name"], rows)


if __name__ == "__main__":
    main()
