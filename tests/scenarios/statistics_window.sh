#!/usr/bin/env bash
# The statistics page in the window under a virtual X server, after forty minutes of headless play on
# the same save: counters filled and a few bars in the income chart. Skips where no X server can
# start. With LAPMERGE_SCREENSHOT_DIR set, the screenshot is kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap "rm -rf \"$dir\"" EXIT
scenario="statistics window"
prefix=statistics
. "$here/lib/window.sh"

start_window "statistics window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

# Vehicles bought and sent racing, more of them half-way: the chart's later bars stand higher.
play() { # play NAME: a headless run of $dir/NAME.run on the save
    "$exe" --headless --save "$dir/save.db" --clock "2026-12-22 08:00:00" --seed 3 --skip-guide --run "$dir/$1.run" \
        > "$dir/$1.out" 2> "$dir/$1.err" || grep "\"ok\":false" "$dir/$1.out" >&2 || true
}
parked() { # parked NAME: tap commands for the parked vehicles of the last state of $dir/NAME.out
    python3 - "$dir/$1.out" <<'PY'
import json, sys
state = [json.loads(l) for l in open(sys.argv[1]) if '"slots"' in l][-1]
for s in state["slots"]:
    if s["level"] > 0 and s["state"] == 0:
        print("tap slot:%d\nadvance 0.5" % s["id"])
PY
}
printf 'advance 1\nset IsFristGuideOver 1\nset RoleGold 100000\nbuy 1\nbuy 1\nbuy 1\nadvance 2\nstate\n' > "$dir/buy1.run"
play buy1
# A higher player level brings more parking places and room on the track.
{ printf 'advance 1\n'; parked buy1; printf 'advance 1200\nset RoleLevel 6\nset RoleGold 1000000\nbuy 1\nbuy 1\nbuy 1\nbuy 1\nadvance 2\nstate\n'; } > "$dir/race1.run"
play race1
{ printf 'advance 1\n'; parked race1; printf 'advance 1200\nstate\n'; } > "$dir/play.run"
play play
python3 - "$dir/play.out" <<'PY' || fail "the headless play left no statistics"
import json, sys
stats = [json.loads(l)["stats"] for l in open(sys.argv[1]) if '"stats"' in l][-1]
assert stats["vehiclesBought"] >= 4 and stats["laps"] > 0, stats
assert sum(1 for c in stats["incomeHistory"] if c != "0") >= 3, stats["incomeHistory"]
PY

printf 'advance 1\nclick view:OfflineView/m_CloseButton\nadvance 0.5\nclick main:role\nadvance 0.5\nclick view:InfomationPageView/statsButton\nadvance 0.5\ninspect view:StatisticsView\n' > "$dir/stats.run"
shoot stats 3 --clock "2026-12-22 09:00:00" --skip-guide --run "$dir/stats.run" || fail "the window run failed: $(grep "\"ok\":false" "$dir/stats.out")"
grep -q '"ok":false' "$dir/stats.out" && fail "a command failed: $(grep '"ok":false' "$dir/stats.out")"
grep -q '"chartBars/35":{"active":true' "$dir/stats.out" || fail "the chart's newest bar is not shown"
keep stats
read -r r g b n < <(stats "$dir/stats.png" 0.2 0.3 0.8 0.7)
[ "$n" -gt 20 ] || fail "the statistics panel shows nothing ($n colours)"
if grep -q "\[ERROR\]" "$dir"/stats.err; then fail "error lines while playing"; fi
echo "statistics window: counters and the income chart shown"
