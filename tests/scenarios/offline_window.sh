#!/usr/bin/env bash
# Offline earnings in the window under a virtual X server: after two hours away the popup greets the
# player over the board, and collecting it rains coins onto the apron. Skips where no X server can
# start. With LAPMERGE_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="offline window"
prefix=offline
. "$here/lib/window.sh"

start_window "offline window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

cat > "$dir/earn" <<'SCRIPT'
advance 1
click main:buy
advance 1
click main:buy
advance 1
set IsFristGuideOver 1
tap slot:1
advance 1
tap slot:2
advance 1
SCRIPT
shoot earn 20 --clock "2026-12-22 08:00:00" --skip-guide --run "$dir/earn" || fail "the first session failed"
cp "$dir/save.db" "$dir/away.db"

# Two hours later the popup is up over the board.
printf 'advance 0.5\nstate\n' > "$dir/back"
shoot popup 2 --clock "2026-12-22 10:00:30" --skip-guide --run "$dir/back" || fail "the relaunch failed"
grep -q '"layer":"Top","views":\["OfflineView"\]' "$dir/popup.out" || fail "no offline popup after two hours away"
keep popup
# The dimmed board around a lit panel in the middle.
read -r pr pg pb pn < <(stats "$dir/popup.png" 0.3 0.4 0.7 0.6)
read -r sr sg sb sn < <(stats "$dir/popup.png" 0 0.92 0.08 1)
[ "$pn" -gt 20 ] || fail "the popup's panel shows nothing ($pn colours)"
[ $((sr + sg + sb)) -lt 200 ] || fail "the board behind the popup is not dimmed ($sr $sg $sb)"

# A landscape window only 720 high: the panel shrinks to fit, so its Collect button (grey) sits above
# the banner strip instead of under it.
cp "$dir/away.db" "$dir/save.db"
shoot wide 2 --size 1280x720 --clock "2026-12-22 10:00:30" --skip-guide --run "$dir/back" || fail "the wide relaunch failed"
keep wide
read -r wr wg wb wn < <(stats "$dir/wide.png" 0.45 0.8 0.55 0.84)
[ $((wb - wr)) -lt 40 ] && [ "$wr" -gt 60 ] || fail "the Collect button is not above the banner at 1280x720 ($wr $wg $wb)"

# Collecting rains coins; 1.2 s after the tap they are falling over the apron.
cp "$dir/away.db" "$dir/save.db"
printf 'advance 0.5\nclick view:OfflineView/m_CloseButton\nadvance 0.2\nstate\n' > "$dir/collect"
shoot rain 1.9 --clock "2026-12-22 10:00:30" --skip-guide --run "$dir/collect" || fail "collecting failed"
grep -q '"inFlight":25' "$dir/rain.out" || fail "collecting did not start the coin rain"
keep rain
# The same moment without coins: the apron of the first session's save, nothing collected.
cp "$dir/away.db" "$dir/save.db"
printf 'advance 0.5\nclick view:OfflineView/m_CloseButton\n' > "$dir/calm"
shoot calm 9 --clock "2026-12-22 10:00:30" --skip-guide --run "$dir/calm" || fail "the calm run failed"
read -r rr rg rb rn < <(stats "$dir/rain.png" 0.1 0.3 0.9 0.8)
read -r cr cg cb cn < <(stats "$dir/calm.png" 0.1 0.3 0.9 0.8)
# Gold pieces lift red and green against blue over the board.
[ $((rr + rg - 2 * rb)) -gt $((cr + cg - 2 * cb)) ] || fail "no coins are seen falling ($rr $rg $rb against $cr $cg $cb)"
if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "offline window: popup and coin rain shown"
