#!/usr/bin/env bash
# A new player's first launch, a buy-merge-send session on the main page and a relaunch, through
# the console of the headless game.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "first game: $1"; [ -f "$dir/out" ] && cat "$dir/out"; exit 1; }
# The value of a top-level string field of the answer on line N.
field() { sed -n "$1p" "$dir/out" | python3 -c "import json,sys; d=json.load(sys.stdin); print(eval('d' + sys.argv[1]))" "$2"; }

cat > "$dir/first" <<'SCRIPT'
advance 2
state
click main:buy
advance 1
click main:buy
advance 1
state
drag slot:1 slot:2
advance 1
state
quit
SCRIPT
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:00:00" --utc-offset +00:00 --seed 4 --run "$dir/first" > "$dir/out" ||
    fail "the first session failed"
[ "$(field 2 "['mainPage']['gold']")" = "500" ] || fail "a new player does not start with 500 gold on the main page"
[ "$(field 2 "['mainPage']['buyPrice']")" = "100" ] || fail "the buy button does not offer level 1 at 100"
[ "$(field 7 "['mainPage']['buyPrice']")" = "114" ] || fail "two purchases did not raise the price to 114"
[ "$(field 7 "['player']['RoleGold']")" = "293" ] || fail "two purchases did not take 100 and 107"
# The two level-1 vehicles merged into one level 2, which the first guide keeps in a low slot.
levels=$(sed -n 10p "$dir/out" | python3 -c "import json,sys; print(sorted(s['level'] for s in json.load(sys.stdin)['slots'] if s['level']))")
[ "$levels" = "[2]" ] || fail "the merge left $levels on the apron"

cat > "$dir/second" <<'SCRIPT'
set IsFristGuideOver 1
advance 2
tap slot:2
advance 30
state
quit
SCRIPT
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:10:00" --utc-offset +00:00 --seed 4 --run "$dir/second" > "$dir/out" ||
    fail "the relaunch failed"
[ "$(field 5 "['mainPage']['buyPrice']")" = "114" ] || fail "the price was not kept across the relaunch"
running=$(sed -n 5p "$dir/out" | python3 -c "import json,sys; print(len(json.load(sys.stdin)['track']['levels']))")
[ "$running" = "1" ] || fail "the vehicle sent out is not on the track ($running running)"
income=$(field 5 "['mainPage']['income']")
[ "$income" != "0/s" ] || fail "a running vehicle shows no income"
echo "first game scenario passed (income $income)"
