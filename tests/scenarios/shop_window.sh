#!/usr/bin/env bash
# The shop in the window under a virtual X server: its vehicle list over the board. Skips where no X
# server can start. With LAPMERGE_SCREENSHOT_DIR set, the screenshots are
# kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="shop window"
prefix=shop
. "$here/lib/window.sh"

start_window "shop window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

cat > "$dir/shop" <<'SCRIPT'
set IsFristGuideOver 1
set RoleUnlockHero 3
set RoleGold 1000
set RoleDimond 50
advance 0.5
click main:ShopButton
advance 0.5
state
SCRIPT
shoot shop 2 --clock "2026-12-22 08:00:00" --run "$dir/shop" || fail "the shop run failed"
grep -q '"layer":"Menu","views":\["ShopView"\]' "$dir/shop.out" || fail "the shop did not open"
keep shop
read -r _ _ _ sn < <(stats "$dir/shop.png" 0.1 0.2 0.9 0.8)
[ "$sn" -gt 20 ] || fail "the shop's list shows nothing ($sn colours)"

if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "shop window: the shop shown"
