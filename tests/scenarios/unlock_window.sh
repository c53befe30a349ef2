#!/usr/bin/env bash
# The tutorial's finger and mask and the celebration of a new vehicle level in the window under a
# virtual X server: a new player's second step points at the buy button with everything else
# dimmed; a merge into level 2 shows the two karts driving into each other, the burst and the new
# kart with its infos. Skips where no X server can start. With LAPMERGE_SCREENSHOT_DIR set, the
# screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scenario="unlock window"
prefix=unlock
. "$here/lib/window.sh"

start_window "unlock window" --clock "2026-12-22 08:00:00"
rm -f "$dir/save.db"*

# Share of a region's pixels (fractions of the width and height, from the top left) that pass a test.
share() { # share FILE X0 Y0 X1 Y1 skin|bright|dim
    python3 - "$@" "$here/lib" <<'PY'
import sys
sys.path.insert(0, sys.argv[7])
from pngstats import read_png
path, x0, y0, x1, y1, kind = sys.argv[1], *map(float, sys.argv[2:6]), sys.argv[6]
w, h, ch, rows = read_png(path)
tests = {
    "skin": lambda r, g, b: r > 200 and 150 < g < 235 and 110 < b < 200 and r - b > 40,
    "bright": lambda r, g, b: max(r, g, b) > 150,
    "dim": lambda r, g, b: max(r, g, b) < 110,
}
test = tests[kind]
cells = [rows[y][x * ch:x * ch + 3] for y in range(int(h * y0), int(h * y1)) for x in range(int(w * x0), int(w * x1))]
print("%.3f" % (sum(test(*c) for c in cells) / max(1, len(cells))))
PY
}
above() { python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > float(sys.argv[2]) else 1)" "$1" "$2"; }

# A new player: the first guide's dialogue, then its finger on the buy button.
cat > "$dir/guide" <<'SCRIPT'
advance 2.5
click view:GuideView/m_DialogueBtn
advance 1
state
screenshot FINGER
quit
SCRIPT
sed -i "s|FINGER|$dir/finger.png|" "$dir/guide"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --save "$dir/save.db" --clock "2026-12-22 08:00:00" \
    --run "$dir/guide" > "$dir/guide.out" 2> "$dir/guide.err" || fail "the guide run failed"
grep -q '"kind":2,"step":2' "$dir/guide.out" || fail "the guide is not at its button step"
keep finger
# The finger stands on the buy button at the bottom; the apron above is dimmed by the mask.
finger=$(share "$dir/finger.png" 0.3 0.8 0.7 1 skin)
above "$finger" 0.01 || fail "no finger on the buy button ($finger)"
button=$(share "$dir/finger.png" 0.35 0.87 0.65 0.95 bright)
apron=$(share "$dir/finger.png" 0.25 0.45 0.75 0.7 dim)
above "$button" 0.5 || fail "the buy button is not lit through the hole ($button)"
above "$apron" 0.8 || fail "the apron is not dimmed by the mask ($apron)"

# Two karts merged into level 2: the collision, the burst, then the infos of the new kart.
rm -f "$dir/save.db"*
cat > "$dir/merge" <<SCRIPT
advance 3
buy 1
buy 1
advance 1
drag slot:1 slot:2
advance 0.45
screenshot $dir/hit.png
inspect view:UnlockHeroView
advance 0.6
screenshot $dir/burst.png
advance 2
state
inspect view:UnlockHeroView
screenshot $dir/infos.png
click view:UnlockHeroView/closeButton
advance 0.5
state
quit
SCRIPT
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --skip-guide --save "$dir/save.db" --clock "2026-12-22 08:00:00" \
    --run "$dir/merge" > "$dir/merge.out" 2> "$dir/merge.err" || fail "the merge run failed"
grep -q '"layer":"PopUp","views":\["UnlockHeroView"\]' "$dir/merge.out" || fail "no celebration after the merge"
grep -q '"carLevelText":{"active":true,"kind":"text","text":"Lv.2"}' "$dir/merge.out" || fail "the infos do not name level 2"
grep -q '"beforeCarPos_left":{"active":true' "$dir/merge.out" || fail "the first picture is not of the collision"
tail -n 1 "$dir/merge.out" | grep -q 'UnlockHeroView' && fail "the celebration did not close"
keep hit
keep burst
keep infos
# The stage (a dark plate): two karts apart while they drive into each other, then only the new
# one in the middle.
left=$(share "$dir/hit.png" 0.15 0.3 0.42 0.45 bright)
right=$(share "$dir/hit.png" 0.6 0.3 0.8 0.45 bright)
above "$left" 0.04 && above "$right" 0.04 || fail "the two karts of level 1 are not on the stage ($left, $right)"
# The new kart is shown large, from about 0.3 to 0.7 of the width with its glow behind it: the
# left kart's outer end stood left of both.
middle=$(share "$dir/infos.png" 0.35 0.3 0.65 0.45 bright)
gone=$(share "$dir/infos.png" 0.12 0.3 0.22 0.45 bright)
grep -q '"beforeCarPos_left":{"active":false' "$dir/merge.out" || fail "the old karts' holder still shows"
above "$middle" 0.1 || fail "the new kart is not shown ($middle)"
above 0.03 "$gone" || fail "the old karts are still on the stage ($gone)"
read -r br bg bb _ < <(stats "$dir/infos.png" 0.3 0.74 0.7 0.79)
[ "$bg" -gt $((br + 40)) ] || fail "no close button under the infos ($br $bg $bb)"
if grep -q "\[ERROR\]" "$dir"/*.err; then fail "error lines while playing"; fi
echo "unlock window: the guide's finger and mask, the collision, the burst and the infos shown"
