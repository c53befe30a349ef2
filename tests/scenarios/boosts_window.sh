#!/usr/bin/env bash
# The buff shop and the time props in the window under a virtual X server, each over the board with
# karts parked. Skips where no X server can start. With LAPMERGE_SCREENSHOT_DIR set, the screenshots
# are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="boosts window"
prefix=boosts
. "$here/lib/window.sh"

start_window "boosts window" --clock "2026-12-22 08:00:00"

for screen in gain timeprop; do
    rm -f "$dir/save.db"*
    button=GainUpButton
    view=GainView
    if [ "$screen" = timeprop ]; then button=TimeButton; view=TimePropView; fi
    cat > "$dir/$screen" <<SCRIPT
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
buy 1
advance 2
click main:$button
advance 0.5
state
SCRIPT
    shoot "$screen" 4 --clock "2026-12-22 08:00:00" --run "$dir/$screen" || fail "the $screen run failed"
    grep -q "\"layer\":\"Menu\",\"views\":\[\"$view\"\]" "$dir/$screen.out" || fail "$view did not open"
    keep "$screen"
    read -r _ _ _ sn < <(stats "$dir/$screen.png" 0.1 0.3 0.9 0.7)
    [ "$sn" -gt 20 ] || fail "the $screen list shows nothing ($sn colours)"
done

if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "boosts window: the buff shop and the time props shown"
