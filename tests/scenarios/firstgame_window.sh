#!/usr/bin/env bash
# The first playable game in its window under a virtual X server: the loading screen, then the main
# page over the board after a scripted buy, merge and send-out. Skips where no X server can start.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="first game window"
prefix=firstgame
. "$here/lib/window.sh"
clock=(--clock "2026-12-22 08:00:00")

# The first launch's first frame is the loading screen: dark blue, with a title, a car and the bar.
start_window "first game window" "${clock[@]}"
read -r r g b n < <(stats "$dir/probe.png" 0 0 1 1)
[ "$b" -gt "$r" ] && [ "$n" -gt 20 ] || fail "the first frame is not the loading screen ($r $g $b, $n colours)"

cat > "$dir/script" <<'SCRIPT'
advance 1
click main:buy
advance 1
click main:buy
advance 2
drag slot:1 slot:2
advance 1
tap slot:2
advance 1
SCRIPT
shoot playing 10 "${clock[@]}" --skip-guide --run "$dir/script" || fail "the scripted session failed"
grep -q '"ok":false' "$dir/playing.out" && fail "a scripted command failed: $(grep '"ok":false' "$dir/playing.out")"
# The top bar of the main page is a dark panel; the board under it is the bright ground.
read -r hr hg hb hn < <(stats "$dir/playing.png" 0 0 1 0.12)
read -r br bg bb bn < <(stats "$dir/playing.png" 0 0.2 1 0.8)
[ "$hn" -gt 50 ] || fail "the top bar shows nothing ($hn colours)"
[ $((hr + hg + hb)) -lt $((br + bg + bb)) ] || fail "the top bar is not darker than the board"
[ "$bn" -gt 20 ] || fail "the board shows nothing ($bn colours)"
# The buy button at the bottom centre is blue.
read -r ur ug ub un < <(stats "$dir/playing.png" 0.35 0.88 0.65 0.95)
[ "$ub" -gt "$ur" ] || fail "no buy button at the bottom ($ur $ug $ub)"
if grep -q "\[ERROR\]" "$dir/playing.err"; then fail "error lines while playing"; fi

# A relaunch on the same save lands on the main page again, with the merged vehicle kept; the
# console's screenshot captures the frame in the middle of play.
printf 'advance 1\nscreenshot %s\nstate\n' "$dir/midplay.png" > "$dir/again"
shoot relaunch 3 "${clock[@]}" --run "$dir/again" || fail "the relaunch failed"
grep -q '"cmd":"screenshot".*"ok":true' "$dir/relaunch.out" || fail "screenshot answered $(grep screenshot "$dir/relaunch.out")"
read -r mr mg mb mn < <(stats "$dir/midplay.png" 0 0 1 0.12)
[ "$mn" -gt 50 ] || fail "the console's screenshot shows no top bar ($mn colours)"
python3 - "$dir/relaunch.out" <<'PY' || fail "the relaunch lost the board or the page"
import json, sys
state = [json.loads(l) for l in open(sys.argv[1]) if '"cmd":"state"' in l][-1]
levels = sorted(s["level"] for s in state["slots"] if s["level"])
assert 2 in levels, levels
assert state["mainPage"]["buyPrice"] == "114", state["mainPage"]
PY
read -r rr rg rb rn < <(stats "$dir/relaunch.png" 0 0 1 0.12)
[ "$rn" -gt 50 ] || fail "no top bar after the relaunch"
echo "first game window scenario passed"
