#!/usr/bin/env bash
# The buff shop and the time props through the console of the headless game: buy four level-9 karts,
# give up two of them for the first income buff (the two in the lowest-numbered slots go), buy an
# hour of income for diamonds, and find the buff still bought and paying after a relaunch.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "boosts: $1"; [ -f "$dir/out" ] && cat "$dir/out"; exit 1; }
# Evaluates a Python expression on the JSON answer of line N (bound to d).
field() { sed -n "$1p" "$dir/out" | python3 -c "import json,sys; d=json.load(sys.stdin); print(eval(sys.argv[1]))" "$2"; }

cat > "$dir/first" <<'SCRIPT'
advance 2
set IsFristGuideOver 1
set RoleUnlockHero 9
set RoleGold 100000000000
set RoleDimond 50
advance 0.5
# The back key puts the new level's celebration away before it brings its sponsor break.
advance 0.1
back
buy 9
buy 9
buy 9
buy 9
buy 1
advance 3
state
click main:GainUpButton
advance 0.5
inspect view:GainView
click view:GainView/m_GridLayout/0/buyButton
advance 0.5
state
click view:GainView/m_CloseButton
advance 0.3
click main:TimeButton
advance 0.5
inspect view:TimePropView
click view:TimePropView/m_GridLayout/0/m_BuyButton
advance 0.5
state
quit
SCRIPT
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:00:00" --utc-offset +00:00 --seed 4 --run "$dir/first" > "$dir/out" ||
    fail "the first session failed"
nines=$(field 15 "[s['id'] for s in d['slots'] if s['level'] == 9]")
[ "$(field 15 "len([s for s in d['slots'] if s['level'] == 9])")" = "4" ] || fail "four level-9 karts were not parked"
[ "$(field 18 "d['fields']['m_GridLayout']['rows'][0].split(' | ')[0]")" = "Income +10%" ] ||
    fail "the income buff is not offered first"
[ "$(field 19 "d['ok']")" = "True" ] || fail "the buy button could not be pressed"
left=$(field 21 "[s['id'] for s in d['slots'] if s['level'] == 9]")
expected=$(python3 -c "import sys; print(sorted(eval(sys.argv[1]))[2:])" "$nines")
[ "$left" = "$expected" ] || fail "the buff took the wrong karts: had $nines, kept $left, not $expected"
[ "$(field 21 "d['gain']['income']")" = "{'factor': 1.1, 'level': 1}" ] || fail "the income factor did not rise"
[ "$(field 21 "d['gain']['multipliers']['income']")" = "1.1" ] || fail "the track does not pay the new factor"
[ "$(field 26 "d['fields']['m_GridLayout']['rows'][0].split(' | ')[0]")" = "1 Hour Income" ] ||
    fail "the first time prop is not an hour of income"
income=$(field 21 "d['timeProps']['income']")
gold_before=$(field 21 "d['player']['RoleGold']")
[ "$(field 29 "d['player']['RoleDimond']")" = "40" ] || fail "the hour of income did not cost 10 diamonds"
[ "$(field 29 "int(d['player']['RoleGold']) - $gold_before")" = "$((income * 3600))" ] ||
    fail "the hour of income did not pay 3600 x $income"

printf 'advance 2\nstate\n' > "$dir/second"
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:01:00" --utc-offset +00:00 --seed 4 --run "$dir/second" > "$dir/out" ||
    fail "the relaunch failed"
[ "$(field 2 "d['gain']['income']")" = "{'factor': 1.1, 'level': 1}" ] || fail "the buff was lost on a relaunch"
[ "$(field 2 "d['gain']['multipliers']['income']")" = "1.1" ] || fail "the relaunched track pays without the buff"
[ "$(field 2 "[s['id'] for s in d['slots'] if s['level'] == 9]")" = "$left" ] || fail "the karts given up came back"
echo "boosts scenario passed (the buff took the two lowest of slots $nines, an hour of income was bought, both kept across a relaunch)"
