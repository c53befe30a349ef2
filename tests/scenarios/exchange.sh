#!/usr/bin/env bash
# Exchanges coins for currency and visits the diamond window through the console, headless: the
# amount buttons, a typed amount, an exchange the coins do not cover, a pack that charges money and
# the day's video offer, and the exchanged currency still there after a relaunch.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "exchange scenario: $1"; cat "$dir"/out* 2>/dev/null | tail -5; exit 1; }

cat > "$dir/script" <<'SCRIPT'
set IsFristGuideOver 1
set RoleGold 50000
set RoleCurrencyLevel 0.2
advance 1
click main:currency
advance 0.3
click view:CurrencyView/m_MaxButton
advance 0.1
click view:CurrencyView/m_SubButton
advance 0.1
click view:CurrencyView/m_ChangeButton
advance 0.3
click view:CurrencyView/m_MinButton
advance 0.1
type view:CurrencyView/m_WordInput 10
advance 0.1
click view:CurrencyView/m_ChangeButton
advance 0.3
state
click view:CurrencyView/m_CloseButton
advance 0.3
click main:DiamondButton
advance 0.5
click view:DiamondView/m_DiamondList/0
advance 0.3
click view:DiamondView/m_GainButton
advance 6
state
SCRIPT
"$exe" --headless --save "$dir/save.db" --clock "2026-12-22 08:00:00" --seed 3 --run "$dir/script" > "$dir/out" ||
    fail "a command failed"
first=$(grep '"exchange"' "$dir/out" | head -1)
# 50000 coins buy 6 units at 8000; 5 are exchanged, then 10 are asked for with 10000 coins left.
echo "$first" | grep -q '"RoleGold":"10000"' || fail "5 units did not cost 40000 coins"
echo "$first" | grep -q '"RoleCurrency":5' || fail "5 units were not added"
echo "$first" | grep -q 'Shortage of Coins' || fail "10 units for 10000 coins were not refused"
last=$(grep '"diamonds"' "$dir/out" | tail -1)
echo "$last" | grep -q 'not available on this platform' || fail "the pack did not say it takes no payment"
echo "$last" | grep -q '"RoleDimond":50' || fail "the video offer did not pay its 50 diamonds (or a pack paid)"
echo "$last" | grep -q '"taken":true' || fail "the offer is not marked taken"

printf 'state\n' | "$exe" --headless --save "$dir/save.db" --clock "2026-12-22 09:00:00" --run - > "$dir/out2"
grep -q '"RoleCurrency":5' "$dir/out2" || fail "the currency was not kept"
grep -q '"taken":true' "$dir/out2" || fail "the offer came back the same day"
echo "exchange scenario passed"
