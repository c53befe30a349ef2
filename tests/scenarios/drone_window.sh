#!/usr/bin/env bash
# The gift drone in the window under a virtual X server: at vehicle level 6 the sky over the apron is
# empty until the first 30-second tick, then the drone flies across it; `tap drone` catches it and
# the gift window opens over the dimmed board. Skips where no X server can start. With
# LAPMERGE_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="drone window"
prefix=drone
. "$here/lib/window.sh"

start_window "drone window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

# One run: the empty sky, the drone in flight, then the tap and the window (the run's last picture).
# The level's celebration is put away with the back key before it brings its sponsor break.
cat > "$dir/play" <<SCRIPT
set RoleUnlockHero 6
advance 0.1
back
advance 20
screenshot $dir/sky.png
advance 14
state
screenshot $dir/flight.png
tap drone
advance 0.6
state
SCRIPT
shoot gift 35 --clock "2026-12-22 08:00:00" --skip-guide --run "$dir/play" || fail "the run failed"
grep -q '"flying":true,"position":0\.[1-9][0-9]*,"tutorial":false}' "$dir/gift.out" ||
    fail "no gift drone flying well into its path at 34 s"
grep -q '"layer":"BackGround","views":\["MainPageView","UFOGiftView"\]' "$dir/gift.out" ||
    fail "the tap did not open the gift window"
keep sky
keep flight
keep gift
# The drone is the only thing that changes over the apron between the two pictures.
read -r ar ag ab an < <(stats "$dir/sky.png" 0.2 0.38 0.8 0.76)
read -r fr fg fb fn < <(stats "$dir/flight.png" 0.2 0.38 0.8 0.76)
[ "$fn" -gt $((an + 3)) ] || fail "no drone is seen over the apron ($an colours before, $fn in flight)"
# The gift window: a lit panel with its picture over a dimmed board.
read -r pr pg pb pn < <(stats "$dir/gift.png" 0.2 0.25 0.8 0.5)
read -r sr sg sb sn < <(stats "$dir/gift.png" 0 0.92 0.04 1)
[ "$pn" -gt 20 ] || fail "the gift window shows nothing ($pn colours)"
[ $((sr + sg + sb)) -lt 200 ] || fail "the board behind the gift window is not dimmed ($sr $sg $sb)"
if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "drone window: the drone in flight and its gift window shown"
