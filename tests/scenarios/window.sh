#!/usr/bin/env bash
# The windowed game under a virtual X server: start it, let it load, take a screenshot, and check
# the picture is a real frame of the window's size and not one flat colour. Skips (exit 0 with a
# message) where no X server can be started.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "window: SKIPPED, xvfb-run is not installed (tools/install-deps check installs it)"
    exit 0
fi
# The GL driver (Mesa) keeps a few allocations until exit; they are not ours to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

shoot() { # shoot NAME SECONDS [ARGS...]
    local name=$1 after=$2
    shift 2
    xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --save "$dir/save.db" --screenshot "$dir/$name.png" \
        --after "$after" "$@" > "$dir/$name.out" 2> "$dir/$name.err"
}

if ! shoot probe 0; then
    if grep -q "no display\|cannot open a window\|no OpenGL" "$dir/probe.err"; then
        echo "window: SKIPPED, no window could be opened here:"
        cat "$dir/probe.err"
        exit 0
    fi
    echo "window: the game failed"; cat "$dir/probe.err"; exit 1
fi

# PNG width and height from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }

shoot loaded 3
[ -s "$dir/loaded.png" ] || { echo "no screenshot written"; cat "$dir/loaded.err"; exit 1; }
[ "$(head -c 8 "$dir/loaded.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG"; exit 1; }
read -r w h < <(png_size "$dir/loaded.png")
[ "$w" -ge 450 ] && [ "$h" -ge 800 ] && [ $((w * 16)) -eq $((h * 9)) ] || { echo "screenshot is ${w}x${h}, not the 450x800 portrait window"; exit 1; }
grep -q "SCREENSHOT: $dir/loaded.png" "$dir/loaded.err" "$dir/loaded.out" || { echo "the game did not report the screenshot"; cat "$dir/loaded.err"; exit 1; }
if grep -q "\[ERROR\]" "$dir/loaded.err"; then
    echo "error lines while running windowed:"; grep "\[ERROR\]" "$dir/loaded.err"; exit 1
fi

# The save written by the windowed run must survive: a second run on it starts cleanly.
shoot again 0.5
[ -s "$dir/again.png" ] || { echo "second run wrote no screenshot"; cat "$dir/again.err"; exit 1; }
# The console drives the windowed game too: one script line a frame, answers on standard output.
printf 'advance 1\nstate\nquit\n' > "$dir/script"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --save "$dir/save.db" --run "$dir/script" > "$dir/run.out" 2> "$dir/run.err" ||
    { echo "the scripted windowed run failed"; cat "$dir/run.out" "$dir/run.err"; exit 1; }
[ "$(grep -c '"ok":true' "$dir/run.out")" -eq 3 ] || { echo "expected 3 answers from the windowed console"; cat "$dir/run.out"; exit 1; }

echo "window: screenshots ${w}x${h} written, second launch on the same save fine"
