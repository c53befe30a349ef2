#!/usr/bin/env bash
# The leaderboard and the three profile tabs in the window under a virtual X server. Skips where no
# X server can start. With LAPMERGE_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="profile window"
prefix=profile
. "$here/lib/window.sh"

start_window "profile window" --clock "2026-12-22 08:00:00"

# Each shot opens the profile on a fresh save and turns to one tab (the rank list is reached from
# the player page), then waits for the popup's animation to settle.
setup='advance 1
set IsFristGuideOver 1
set RoleName "Ada Swift"
set RoleRank 42
set RoleAchievement 3
set RoleRunwayLevel 4
set RoleDiscountLevel 2
set RoleHistoryGold 123456789
click main:role
advance 0.5'
for shot in player honour settings rank; do
    rm -f "$dir/save.db"*
    case $shot in
        player) extra='' ;;
        honour) extra='click view:InfomationPageView/honourToggle' ;;
        settings) extra='click view:InfomationPageView/settingToggle' ;;
        rank) extra='click view:InfomationPageView/achivementButton' ;;
    esac
    printf '%s\n%s\nadvance 0.5\nstate\n' "$setup" "$extra" > "$dir/$shot.run"
    shoot "$shot" 3 --clock "2026-12-22 08:00:00" --skip-guide --run "$dir/$shot.run" || fail "the $shot run failed"
    grep -q '"ok":false' "$dir/$shot.out" && fail "a command of the $shot run failed: $(grep '"ok":false' "$dir/$shot.out")"
    keep "$shot"
    # The lit panel in the middle shows text and pictures, not a flat plate.
    read -r r g b n < <(stats "$dir/$shot.png" 0.2 0.3 0.8 0.7)
    [ "$n" -gt 20 ] || fail "the $shot panel shows nothing ($n colours)"
done
grep -q '"views":\["InfomationPageView","RankView"\]' "$dir/rank.out" || fail "the rank list did not open over the profile"
# Every tab shows its own page: no two shots alike.
for a in player honour settings; do
    for b in honour settings rank; do
        [ "$a" = "$b" ] && continue
        cmp -s "$dir/$a.png" "$dir/$b.png" && fail "the $a and $b shots are the same"
    done
done
if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "profile window: rank list and the three profile tabs shown"
