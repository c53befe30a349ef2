#!/usr/bin/env bash
# The profile through the console of the headless game: rename the player, open the rank list from
# the profile and read the player's row and its neighbours, switch the music off, and find it still off
# after a relaunch on the same save.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "profile: $1"; [ -f "$dir/out" ] && cat "$dir/out"; exit 1; }
# Evaluates a Python expression on the JSON answer of line N (bound to d).
field() { sed -n "$1p" "$dir/out" | python3 -c "import json,sys; d=json.load(sys.stdin); print(eval(sys.argv[1]))" "$2"; }

cat > "$dir/first" <<'SCRIPT'
advance 2
set IsFristGuideOver 1
set RoleName ""
set RoleRank 1000
set RoleHistoryGold 1000000
click main:role
advance 0.5
click view:InfomationPageView/editNameButton
advance 0.5
type view:EditNameView/inputField "  王 Ada  "
click view:EditNameView/submitButton
advance 0.5
get RoleName
click view:InfomationPageView/achivementButton
advance 0.5
inspect view:RankView
scroll ui:Menu/RankView/Panel/scrollView 0
advance 0.3
inspect view:RankView
click view:RankView/closeButton
advance 0.5
click view:InfomationPageView/settingToggle
advance 0.2
click view:InfomationPageView/backgroundMusicToggle
advance 0.2
get BackgroundMusicOn
quit
SCRIPT
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:00:00" --utc-offset +00:00 --seed 4 --run "$dir/first" > "$dir/out" ||
    fail "the first session failed"
[ "$(field 13 "d['value']")" = "王 Ada" ] || fail "the name was not stored trimmed"
[ "$(field 16 "d['fields']['myRankView']['text']")" = "1000 | 王 Ada | 1,000K" ] || fail "the player's row is wrong"
# The rivals are the player's neighbours: places 501 to 1500 without the player's own 1000.
[ "$(field 16 "d['fields']['scrollView']['rows'][0].split(' | ')[0]")" = "501" ] || fail "the list does not start at place 501"
[ "$(field 19 "d['fields']['scrollView']['rows'][-1].split(' | ')[0]")" = "1500" ] || fail "rival 1500 is not at the bottom"
[ "$(field 19 "d['fields']['scrollView']['rows'][-1].split(' | ')[2]")" = "996,500" ] ||
    fail "rival 1500 does not earn the player's income - 500 x 7"
[ "$(field 26 "d['value']")" = "False" ] || fail "the music did not switch off"

printf 'advance 1\nget BackgroundMusicOn\nget RoleName\nclick main:role\nadvance 0.5\nclick view:InfomationPageView/settingToggle\nadvance 0.2\ninspect view:InfomationPageView\n' > "$dir/second"
"$exe" --headless --skip-guide --save "$dir/save.db" --clock "2026-12-22 09:00:00" --utc-offset +00:00 --seed 4 --run "$dir/second" > "$dir/out" ||
    fail "the relaunch failed"
[ "$(field 2 "d['value']")" = "False" ] || fail "the music is on again after a relaunch"
[ "$(field 3 "d['value']")" = "王 Ada" ] || fail "the new name was lost"
[ "$(field 8 "d['fields']['backgroundMusicToggle']['toggle']")" = "False" ] || fail "the switch shows the music on"
echo "profile scenario passed (renamed, rank list read, music kept off across a relaunch)"
