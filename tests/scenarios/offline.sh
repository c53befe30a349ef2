#!/usr/bin/env bash
# Offline earnings across a relaunch: earn, quit, come back two hours later on the same save, see the
# popup with the band amount and collect it for diamonds, through the console of the headless game.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "offline: $1"; [ -f "$dir/out" ] && cat "$dir/out"; exit 1; }
# Evaluates a Python expression on the JSON answer of line N (bound to d).
field() { sed -n "$1p" "$dir/out" | python3 -c "import json,sys; d=json.load(sys.stdin); print(eval(sys.argv[1]))" "$2"; }

cat > "$dir/first" <<'SCRIPT'
advance 2
click main:buy
advance 1
click main:buy
advance 1
set IsFristGuideOver 1
set RoleDimond 8
tap slot:1
advance 1
tap slot:2
advance 30
state
quit
SCRIPT
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:00:00" --utc-offset +00:00 --seed 4 --run "$dir/first" > "$dir/out" ||
    fail "the first session failed"
[ "$(field 12 "len(d['track']['levels'])")" = "2" ] || fail "the two vehicles are not racing"
gold_before=$(field 12 "d['player']['RoleGold']")

cat > "$dir/second" <<'SCRIPT'
advance 1
state
inspect view:OfflineView
click view:OfflineView/m_DiamondButton
advance 0.5
state
SCRIPT
# Two hours and a minute after the first session's start, the quit came about 35 s in.
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 10:01:00" --utc-offset +00:00 --seed 4 --run "$dir/second" > "$dir/out" ||
    fail "the relaunch failed"
[ "$(field 2 "[v for l in d['views'] if l['layer'] == 'Top' for v in l['views']]")" = "['OfflineView']" ] ||
    fail "the offline popup did not open on the relaunch"
coins=$(field 3 "d['fields']['m_NumText']['text'].replace(',', '')")
[ "$coins" -gt 0 ] || fail "nothing was earned offline"
# The bands of the shipped table at the income of the two vehicles, for the time away when the popup
# opened (the clock has moved on by the game time played since).
expected=$(field 2 "(lambda p, h: sum(int(p * m * ((h - lo) if lo < h < hi else (hi - lo) if h >= hi else 0) * 36)
    for lo, hi, m in [(0, 1, 100), (1, 2, 90), (2, 4, 75), (4, 8, 50)]))(d['player']['HeroProfit'],
    ((__import__('datetime').datetime.fromisoformat(d['clock'][:19]) - __import__('datetime').datetime.fromisoformat(d['offline']['since'])).total_seconds() - int(d['time'])) / 3600)")
[ "$coins" = "$expected" ] || fail "the popup shows $coins, the bands pay $expected"
[ "$(field 6 "int(d['player']['RoleGold']) - $gold_before")" = "$((3 * coins))" ] ||
    fail "collecting for diamonds did not add three times $coins"
[ "$(field 6 "d['player']['RoleDimond']")" = "3" ] || fail "5 diamonds were not taken"
[ "$(field 6 "d['offline']['due']")" = "False" ] || fail "the offline start was not cleared"
echo "offline scenario passed ($coins due, collected three times for 5 diamonds)"
