#!/usr/bin/env bash
# The windowed game under a virtual X server: start it, let it load, take a screenshot, and check
# the picture is a real frame of the window's size and not one flat colour. Skips (exit 0 with a
# message) where no X server can be started.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

. "$here/lib/window.sh"
start_window window

# PNG width and height from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }


# What a screenshot shows: enough colours to be a real frame, the lap's tarmac in the track strip
# near the top (dark grey on the grass) and the apron below it (its grey slab and dark pads).
picture() { # picture FILE
    python3 - "$1" "$here/lib" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from pngstats import read_png

w, h, ch, rows = read_png(sys.argv[1])
def px(x, y):
    return tuple(rows[y][x * ch:x * ch + 3])
def dark_grey(c):
    return max(c) < 130 and max(c) - min(c) < 30
def grey(c):
    return max(c) - min(c) < 30
def share(y0, y1, test=dark_grey):  # fractions of the height from the top
    cells = [px(x, y) for y in range(int(h * y0), int(h * y1), 2) for x in range(0, w, 2)]
    return sum(test(c) for c in cells) / len(cells)
colours = {tuple(v >> 3 for v in px(x, y)) for y in range(0, h, 3) for x in range(0, w, 3)}
track, apron = share(0.11, 0.28), share(0.30, 0.85, grey)
problems = []
if len(colours) < 20: problems.append("only %d colours" % len(colours))
if track < 0.03: problems.append("no track in the strip at the top (%.3f)" % track)
if apron < 0.10: problems.append("no apron below the track (%.3f)" % apron)
print("; ".join(problems) if problems else "ok %d colours, track %.2f, apron %.2f" % (len(colours), track, apron))
sys.exit(1 if problems else 0)
PY
}
shoot loaded 3
[ -s "$dir/loaded.png" ] || { echo "no screenshot written"; cat "$dir/loaded.err"; exit 1; }
[ "$(head -c 8 "$dir/loaded.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG"; exit 1; }
read -r w h < <(png_size "$dir/loaded.png")
[ "$w" -ge 450 ] && [ "$h" -ge 800 ] && [ $((w * 16)) -eq $((h * 9)) ] || { echo "screenshot is ${w}x${h}, not the 450x800 portrait window"; exit 1; }
grep -q "SCREENSHOT: $dir/loaded.png" "$dir/loaded.err" "$dir/loaded.out" || { echo "the game did not report the screenshot"; cat "$dir/loaded.err"; exit 1; }
picture "$dir/loaded.png" || { echo "the loaded screenshot does not show the board"; exit 1; }
if grep -q "\[ERROR\]" "$dir/loaded.err"; then
    echo "error lines while running windowed:"; grep "\[ERROR\]" "$dir/loaded.err"; exit 1
fi

# The save written by the windowed run must survive: a second run on it starts cleanly.
shoot again 0.5
[ -s "$dir/again.png" ] || { echo "second run wrote no screenshot"; cat "$dir/again.err"; exit 1; }
# The console drives the windowed game too: one script line a frame, answers on standard output.
printf 'advance 1\nstate\nquit\n' > "$dir/script"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --skip-guide --save "$dir/save.db" --run "$dir/script" > "$dir/run.out" 2> "$dir/run.err" ||
    { echo "the scripted windowed run failed"; cat "$dir/run.out" "$dir/run.err"; exit 1; }
[ "$(grep -c '"ok":true' "$dir/run.out")" -eq 3 ] || { echo "expected 3 answers from the windowed console"; cat "$dir/run.out"; exit 1; }

# A scripted merge in the window: two level-1 vehicles become one of level 2, and the picture after
# it (the new level's celebration put away with the back key) still shows the whole board.
printf 'advance 3\nbuy 1\nbuy 1\nadvance 1\ndrag slot:1 slot:2\nadvance 2\nback\nstate\n' > "$dir/merge"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --skip-guide --save "$dir/merge.db" --run "$dir/merge" --screenshot "$dir/merged.png" \
    --after 9 > "$dir/merge.out" 2> "$dir/merge.err" || { echo "the merge run failed"; cat "$dir/merge.out" "$dir/merge.err"; exit 1; }
grep -q '"cmd":"drag".*"ok":true' "$dir/merge.out" || { echo "the merge drag failed"; cat "$dir/merge.out"; exit 1; }
tail -n 1 "$dir/merge.out" | grep -q '"level":2' || { echo "no level-2 vehicle after the merge"; tail -n 1 "$dir/merge.out"; exit 1; }
picture "$dir/merged.png" || { echo "the screenshot after the merge does not show the board"; exit 1; }

echo "window: screenshots ${w}x${h} written, second launch on the same save fine, merge shown"
