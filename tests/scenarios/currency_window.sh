#!/usr/bin/env bash
# The diamond window, the exchange window and the jump prompt in the window under a virtual X
# server. Skips where no X server can start. With LAPMERGE_SCREENSHOT_DIR set, the screenshots are
# kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="currency window"
prefix=currency
. "$here/lib/window.sh"

start_window "currency window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

cat > "$dir/diamonds" <<'SCRIPT'
set IsFristGuideOver 1
advance 0.5
click main:DiamondButton
advance 1.5
state
SCRIPT
shoot diamonds 2 --clock "2026-12-22 08:00:00" --run "$dir/diamonds" || fail "the diamond run failed"
grep -q '"layer":"Menu","views":\["DiamondView"\]' "$dir/diamonds.out" || fail "the diamond window did not open"
grep -q '"limitText":"15:59:5' "$dir/diamonds.out" || fail "the offer shows no countdown"
keep diamonds
read -r _ _ _ dn < <(stats "$dir/diamonds.png" 0.1 0.2 0.9 0.8)
[ "$dn" -gt 20 ] || fail "the diamond window shows nothing ($dn colours)"

cat > "$dir/exchange" <<'SCRIPT'
set RoleGold 250000
set RoleCurrencyLevel 0.2
advance 0.5
click main:currency
advance 0.3
click view:CurrencyView/m_AddButton
advance 0.3
click view:CurrencyView/m_AddButton
advance 0.3
click view:CurrencyView/m_ChangeButton
advance 0.3
state
SCRIPT
shoot exchange 2 --clock "2026-12-22 08:05:00" --run "$dir/exchange" || fail "the exchange run failed"
grep -q '"layer":"Menu","views":\["CurrencyView"\]' "$dir/exchange.out" || fail "the exchange window did not open"
grep -q '"RoleCurrency":3' "$dir/exchange.out" || fail "three units were not exchanged"
grep -q '"RoleGold":"226000"' "$dir/exchange.out" || fail "the exchange did not cost 24000 coins"
keep exchange
read -r _ _ _ en < <(stats "$dir/exchange.png" 0.1 0.3 0.9 0.7)
[ "$en" -gt 20 ] || fail "the exchange window shows nothing ($en colours)"

# Purchases at the coin limit, a minute apart (the prompt's cool-down), on a new save: with this
# seed the second one offers a jump. Once the prompt shows it covers the shop, so the purchases
# after it are refused (the run's status says so); what counts is that the prompt shows.
rm -f "$dir/save.db"*
{
    echo "set IsFristGuideOver 1"
    echo "set RoleUnlockHero 5"
    echo "set RoleGold 100000000"
    echo "advance 0.5"
    echo "click main:ShopButton"
    echo "advance 0.5"
    for _ in $(seq 12); do
        echo "clock +61"
        echo "click view:ShopView/m_GridLayout/1/BuyButton"
        echo "advance 1"
    done
    echo "state"
} > "$dir/jump"
shoot jump 2 --clock "2026-12-22 08:10:00" --seed 2 --run "$dir/jump" || true
[ -s "$dir/jump.png" ] || fail "the jump run failed"
grep -q '"jump":{[^}]*"showing":true' "$dir/jump.out" || fail "no purchase offered a jump"
keep jump
read -r _ _ _ jn < <(stats "$dir/jump.png" 0.1 0.3 0.9 0.7)
[ "$jn" -gt 20 ] || fail "the jump prompt shows nothing ($jn colours)"

if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "currency window: the diamond window, the exchange window and the jump prompt shown"
