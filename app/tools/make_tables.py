#!/usr/bin/env python3
"""Writes the game's data tables under resources/NewConfigs/ from the formulas of its README.

Run from anywhere: python3 app/tools/make_tables.py [DIR]. Tune the constants below, run it, then
`lapmerge-tables validate` and `lapmerge-tables simulate` to check the result. With DIR the tables
go there instead (a variant to try with `lapmerge-sim --tables DIR`).
"""
import math
import os
import sys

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
# Past the early levels the time a level needs to pay for itself grows by a fixed factor a level,
# in bands (last level of the band, factor): steep to level 20 so that the first hours are a climb
# an idle player keeps up with, gentler to 40, and flat after it, so that every level of the long
# game stays a day or two of play (README.md).
EARLY_LEVELS = 10
PAYBACK_GROWTH = [(20, 1.64), (30, 1.165), (40, 1.132), (50, 1.0)]
DROP_GAP_EXTRA = 5
EXP_BASE = 18
TASK_DIAMONDS = 2            # diamonds of a career task from level 13 on (more for higher levels)
DAILY_DIAMONDS = 2           # diamonds of each daily task
COIN_TASK_LEVELS = 19        # career tasks up to this level pay coins, later ones diamonds
# Percent of the income paid while away: the first hour, the second, up to 4 hours, up to 8 hours.
# A player who comes back every few hours keeps within four times the attentive player's pace.
OFFLINE_SHARES = (100, 90, 75, 50)
EXP_LATE = 10

# Rewards are valued in hours of the income a player has where they are met. The reference is the
# income per second the simulated attentive player had on first reaching each vehicle level and
# each player level (lapmerge-sim, seeds 1 and 2, README.md): amounts in proportion follow it.
# The income on first reaching vehicle level n is REF_FACTOR[n] times one vehicle of that level
# (the new one and the others on the track; in the first minutes the track holds several vehicles
# close to the new top, so the factor is large), measured up to level 23, and REF_LATE_FACTOR after.
REF_FACTOR = [12, 19, 32, 18, 10, 11, 6.5, 12, 7, 4.4, 3.5, 4.5, 5.6, 4.5, 7.0, 5.6, 4.5, 3.6, 2.9, 1.8, 1.4,
              1.3, 1.2]
REF_LATE_FACTOR = 1.4
# The highest vehicle level the attentive player has on first reaching player level L (1 to 60),
# measured by lapmerge-sim (seeds 1 and 2) up to level 17 and carried on to level 50 at level 60
# along the experience curve (player level 30 near vehicle level 29, 40 near 37, 50 near 45).
VEHICLE_AT_PLAYER_LEVEL = [
    1, 5, 7, 9, 12, 14, 18, 19, 19, 20, 20, 20, 21, 21, 22, 22, 23, 24, 24, 25,
    25, 26, 26, 27, 27, 27, 28, 28, 28, 29, 30, 31, 31, 32, 33, 34, 34, 35, 36, 37,
    38, 38, 39, 40, 41, 42, 42, 43, 44, 45, 46, 46, 47, 47, 48, 48, 49, 49, 50, 50]
# A level-up pays 6 minutes of income where the vehicle level it comes at is measured, half an hour
# where it is carried on: the margin keeps it inside 5 minutes to 12 hours of income a few vehicle
# levels either side of the estimate.
LEVEL_UP_HOURS = 0.1
LEVEL_UP_HOURS_CARRIED = 0.5
MEASURED_PLAYER_LEVELS = 17
TASK_HOURS = (0.1, 0.5)      # a career task for 1 and for 5 karts (coins, levels 2 to 12)
RUNWAY_HOURS = 2.0           # an equipment level costs two hours of income at its vehicle level
COINS_PER_CURRENCY = 10000   # the exchange's rate before its fee boosts


def sig3(x):
    """Rounds to three significant digits (whole numbers below 1000)."""
    if x < 1000:
        return float(round(x))
    e = math.floor(math.log10(x))
    return round(x / 10 ** (e - 2)) * 10 ** (e - 2)


def price(n):
    return sig3(PRICE_1 * PRICE_RATIO ** (n - 1))


def payback_growth(n):
    """How much longer level n takes to pay for itself (price / income) than level n-1."""
    if n <= EARLY_LEVELS:
        return PRICE_RATIO / (INCOME_STEP0 - INCOME_STEP_FALL * (n - 2))
    for last, growth in PAYBACK_GROWTH:
        if n <= last:
            return growth
    return PAYBACK_GROWTH[-1][1]


def income(n):
    v = INCOME_1
    for k in range(2, n + 1):
        v *= PRICE_RATIO / payback_growth(k)
    return float("%.3g" % v)


def ref_income(n):
    """The income per second a player has on first reaching vehicle level n."""
    n = min(max(n, 1), LEVELS)
    return (REF_FACTOR[n - 1] if n <= len(REF_FACTOR) else REF_LATE_FACTOR) * income(n)


def ref_income_player(level):
    return ref_income(VEHICLE_AT_PLAYER_LEVEL[min(level, PLAYER_LEVELS) - 1])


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


# Reward kinds (the game's reward types) and the amounts each allows in a reward row: hours of
# income, supply boxes, seconds of the speed-up, seconds of the x5 income boost, diamonds, coins,
# currency units. The game's table check holds the same ranges (README.md, rewards).
REWARD_HOURS, REWARD_BOX, REWARD_SPEED, REWARD_BOOST, REWARD_DIAMONDS, REWARD_COINS, REWARD_CURRENCY = range(1, 8)
REWARD_RANGES = {REWARD_HOURS: (1, 12), REWARD_BOX: (1, 10), REWARD_SPEED: (60, 3600), REWARD_BOOST: (60, 3600),
                 REWARD_DIAMONDS: (1, 100), REWARD_COINS: (1, 2 ** 31 - 1), REWARD_CURRENCY: (1, 10000)}


def check_reward(kind, num):
    low, high = REWARD_RANGES[kind]
    assert low <= num <= high, "reward kind %d takes %d to %d, not %d" % (kind, low, high, num)


# The vehicle level each equipment level is priced for.
RUNWAY_LEVELS = [16, 20, 24, 27, 30, 32, 34, 36, 38, 40]
DISCOUNT_LEVELS = [17, 21, 25, 28, 31, 33, 35, 37, 39, 41]


def can_buy(u):
    return max(1, u - 3)


def diamond_buy(u):
    return max(can_buy(u), u - 1)


def drop_gap(u):
    """How far below the top level U a free box drops (README.md)."""
    gap = min(3 + u // 3, 6 + u // 6)
    # From level 20 on the boxes drop further down, so that coins, not boxes, carry the long game:
    # boxes fall only while the game is open, coins are also earned away.
    return gap + min(DROP_GAP_EXTRA, max(0, u - 19))


def drop_base(u):
    # Close enough to the top for the apron to chain it up without the shop (README.md).
    return max(1, u - drop_gap(u))


def track(level):
    return min(3 + (level - 1) // 3, 12)


def apron(level):
    return min(6 + (level - 1) // 3, 16)


def user_exp(level):
    # Past level 10 the experience asked grows EXP_LATE times faster, so that the player levels (and
    # the apron and track they bring) are spread over weeks, not reached in two days.
    if level == 1:
        return 0
    base = EXP_BASE * (level - 1) ** 2.5
    late = max(0, level - 10) / (PLAYER_LEVELS - 10)
    return int(round(base * (1 + (EXP_LATE - 1) * late)))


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

    # Player levels: capacity every third level, coins worth LEVEL_UP_HOURS of the income a player
    # has on reaching the level, diamonds every fifth level (12 milestones, 4 groups of 3).
    assert len(VEHICLE_AT_PLAYER_LEVEL) == PLAYER_LEVELS
    users, parks = [], []
    for lv in range(1, PLAYER_LEVELS + 1):
        hours = LEVEL_UP_HOURS if lv <= MEASURED_PLAYER_LEVELS else LEVEL_UP_HOURS_CARRIED
        gold = 0 if lv == 1 else sig3(hours * 3600 * ref_income_player(lv))
        gm, gu = thousands(gold) if gold else ("0", 0)
        # The first milestone is small: diamonds buy the speed-up, and in the first half hour a few
        # of them are worth more than the hours they save later.
        diamonds = (2 if lv == 5 else 10 + 2 * (lv // 5)) if lv % 5 == 0 else 0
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
          [(1, 0, 1, OFFLINE_SHARES[0]), (2, 1, 2, OFFLINE_SHARES[1]), (3, 2, 4, OFFLINE_SHARES[2]),
           (4, 4, 8, OFFLINE_SHARES[3])])
    # The speed-up window pays each phase in hours of income (kind 1).
    write("SpeedUpReward", ["id", "type", "num"], [(1, 1, 1), (2, 1, 2), (3, 1, 4)])
    write("TimePrice", ["id", "time_hour", "time_type", "diamond_price", "diamond_increase", "time_pic"],
          [(1, 1, 1, 10, 0, "TimeProp_01"), (2, 4, 1, 35, 10, "TimeProp_02"), (3, 12, 1, 90, 20, "TimeProp_03"),
           (4, 1, 2, 160, 30, "TimeProp_04"), (5, 3, 2, 420, 40, "TimeProp_05"), (6, 7, 2, 900, 50, "TimeProp_06")])

    # Each sector is worth 5 minutes to a few hours of income (README.md, rewards): the x5 boost for
    # 75 seconds (5 minutes of income on top), the speed-up for 10 minutes (5), an hour of income,
    # diamonds at the time props' rate of 10 an hour.
    sectors = [("Income x5", REWARD_BOOST, 75, 3000, 2000), ("Speed up", REWARD_SPEED, 600, 3000, 2000),
               ("Earnings", REWARD_HOURS, 1, 500, 1000), ("Diamonds", REWARD_DIAMONDS, 2, 2000, 2000),
               ("Diamonds", REWARD_DIAMONDS, 5, 1000, 1500), ("Diamonds", REWARD_DIAMONDS, 10, 400, 1000),
               ("Diamonds", REWARD_DIAMONDS, 20, 80, 400), ("Diamonds", REWARD_DIAMONDS, 50, 20, 100)]
    for _, kind, num, _, _ in sectors:
        check_reward(kind, num)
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

    # Equipment is paid in currency: a level costs RUNWAY_HOURS of the income at the vehicle level
    # it is meant for, so each is affordable a few hours after that level is reached.
    equips = []
    for kind, name, value, levels in [(1, "Runway Lv.%d", "0.05", RUNWAY_LEVELS),
                                      (2, "Discount Lv.%d", "0.02", DISCOUNT_LEVELS)]:
        for k, at in enumerate(levels, 1):
            # A full track's income about that level, not the first minutes' boom of several
            # vehicles near the top (which made runway 2 cheaper than runway 1).
            units = sig3(RUNWAY_HOURS * 3600 * REF_LATE_FACTOR * income(at) / COINS_PER_CURRENCY)
            pm, pu = thousands(units)
            equips.append((10 * (kind - 1) + k, name % k, kind, value, pm, pu, k))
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

    # UFO gift: the draw covers 1..99. A gift comes every 30 seconds for 3 diamonds, so each is
    # worth minutes of income, not hours: the x5 boost for 75 or 150 seconds (5 and 10 minutes of
    # income), 3 supply boxes, the speed-up for 10 minutes (5), 2 or 5 diamonds. An hour of income
    # for 3 diamonds made the player who buys every gift twice as fast as the attentive one.
    goods = [(1, REWARD_BOOST, 75), (2, REWARD_BOX, 3), (3, REWARD_SPEED, 600), (4, REWARD_BOOST, 150),
             (5, REWARD_DIAMONDS, 2), (6, REWARD_BOOST, 150), (7, REWARD_DIAMONDS, 5)]
    for _, kind, num in goods:
        check_reward(kind, num)
    write("Goods", ["id", "max_plane_num", "level_up_exp"], goods)
    write("FreeBonus", ["id", "type", "probability"],
          [(1, 1, "1,30"), (2, 2, "31,45"), (3, 3, "46,75"), (4, 4, "76,80"), (5, 5, "81,90"), (6, 6, "91,95"),
           (7, 7, "96,100")])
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
    tasks = [(1, 1, 1, 1, "Daily merges", "Merge 30 karts today", 1, "30", "2|%d" % DAILY_DIAMONDS, 1),
             (2, 2, 1, 2, "Daily videos", "Watch 3 videos today", 1, "3", "2|%d" % DAILY_DIAMONDS, 1)]
    # Career: levels 2..13 have two tasks (1 and 5 karts), levels 14..50 one (1 kart); 61 rows.
    tid = 3
    for level in range(2, LEVELS + 1):
        for count in ([1, 5] if level <= 13 else [1]):
            if level <= COIN_TASK_LEVELS:
                # Coins: 6 minutes of the income at that level for one kart, half an hour for five.
                # Diamonds only from level 20: the first half hour's diamonds buy the speed-up, and
                # doubled income then is worth more than at any later time.
                hours = TASK_HOURS[0] if count == 1 else TASK_HOURS[1]
                award = "1|%d" % int(sig3(hours * 3600 * ref_income(level)))
            else:
                award = "2|%d" % (TASK_DIAMONDS + level // 10 + (TASK_DIAMONDS if count > 1 else 0))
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
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
        os.makedirs(OUT, exist_ok=True)
    main()
