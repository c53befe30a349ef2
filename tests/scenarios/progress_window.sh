#!/usr/bin/env bash
# The task window, the level-up window and the lucky wheel in the window under a virtual X server:
# the tasks list a claimable daily task, a two-level jump shows its rewards, and the wheel rests with
# its reward strip and then spins with its glow. Skips where no X server can start. With
# LAPMERGE_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="progress window"
prefix=progress
. "$here/lib/window.sh"

start_window "progress window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

# One run, one console screenshot per window: each is drawn as the command before it left it.
cat > "$dir/play" <<SCRIPT
set IsFristGuideOver 1
set RoleUnlockHero 2
set RoleUnlockHero 3
set RoleUnlockHero 4
set RoleUnlockHero 5
set RoleUnlockHero 6
set CombineCarNum 30
set RoleDimond 12
# The back key puts the new level's celebration away before it brings its sponsor break.
advance 0.1
advance 0.1
back
advance 1
click main:TaskButton
advance 0.5
state
screenshot $dir/tasks.png
click view:TaskView/exitButton
advance 0.5
set RoleExp 400
advance 0.6
click ui:Mask/AdOverlay/Interstitial/SkipButton
advance 0.5
state
screenshot $dir/levelup.png
click view:LevelUpView/closeButton
advance 1
click main:TurntableButton
advance 2
state
screenshot $dir/wheel.png
click view:TurntableView/costButton
advance 1.4
state
screenshot $dir/spin.png
SCRIPT
shoot last 6 --clock "2026-12-22 08:00:00" --seed 7 --no-rewarded-ads --skip-guide --run "$dir/play" ||
    fail "the run failed"
shots=$(grep -c '"cmd":"screenshot".*"ok":true' "$dir/last.out" || true)
[ "$shots" -eq 4 ] || fail "$shots of 4 screenshots taken: $(grep screenshot "$dir/last.out")"
states() { grep '"cmd":"state"' "$dir/last.out" | sed -n "$1p"; }
states 1 | grep -q '"layer":"Menu","views":\["TaskView"\]' || fail "the task window did not open"
states 2 | grep -q '"layer":"Top","views":\["LevelUpView"\]' || fail "the level-up window did not open"
states 2 | grep -q '"RoleLevel":4' || fail "the experience did not raise the level to 4"
states 3 | grep -q '"views":\["TurntableView"\]' || fail "the wheel did not open"
for shot in tasks levelup wheel spin; do keep "$shot"; done

# Each window's panel is busy with its contents.
read -r _ _ _ tn < <(stats "$dir/tasks.png" 0.15 0.2 0.85 0.8)
[ "$tn" -gt 20 ] || fail "the task list shows nothing ($tn colours)"
read -r _ _ _ ln < <(stats "$dir/levelup.png" 0.15 0.2 0.85 0.7)
[ "$ln" -gt 20 ] || fail "the level-up window shows nothing ($ln colours)"
# The reward strip under the wheel: icons and texts.
read -r _ _ _ sn < <(stats "$dir/wheel.png" 0.1 0.54 0.9 0.61)
[ "$sn" -gt 20 ] || fail "the reward strip shows nothing ($sn colours)"
# Mid-spin the yellow glow shows round the turned wheel, where at rest the plate is.
read -r wr wg wb _ < <(stats "$dir/wheel.png" 0.18 0.2 0.82 0.55)
read -r pr pg pb _ < <(stats "$dir/spin.png" 0.18 0.2 0.82 0.55)
[ $((pr + pg - 2 * pb)) -gt $((wr + wg - 2 * wb)) ] ||
    fail "no glow while the wheel spins ($pr $pg $pb against $wr $wg $wb at rest)"
cmp -s "$dir/wheel.png" "$dir/spin.png" && fail "the spinning wheel looks like the resting one"
if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "progress window: tasks, level-up and the wheel shown"
