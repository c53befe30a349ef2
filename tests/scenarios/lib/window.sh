# Sourced by the window scenarios, after they set exe (the game) and dir (a scratch directory).
# A scenario that cannot open a window here says so and passes: start_window NAME probes it.

# The GL driver (Mesa) keeps a few allocations until exit; they are not ours to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

shoot() { # shoot NAME SECONDS [ARGS...]: a windowed run on $dir/save.db that writes $dir/NAME.png
    local name=$1 after=$2
    shift 2
    xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --save "$dir/save.db" --screenshot "$dir/$name.png" \
        --after "$after" "$@" > "$dir/$name.out" 2> "$dir/$name.err"
}

start_window() { # start_window SCENARIO [ARGS...]: exits 0 with a message where no window can open
    local scenario=$1
    shift
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "$scenario: SKIPPED, xvfb-run is not installed (tools/install-deps check installs it)"
        exit 0
    fi
    if ! shoot probe 0 "$@"; then
        if grep -q "no display\|cannot open a window\|no OpenGL" "$dir/probe.err"; then
            echo "$scenario: SKIPPED, no window could be opened here:"
            cat "$dir/probe.err"
            exit 0
        fi
        echo "$scenario: the game failed"; cat "$dir/probe.err"; exit 1
    fi
}

# What every window scenario reports with; it sets `scenario` (its name) and `prefix` (of the kept
# screenshots) before sourcing this file.
stats() { python3 "$here/lib/pngstats.py" "$@"; }
fail() { echo "$scenario: $1"; cat "$dir"/*.err 2>/dev/null | tail -20; exit 1; }
keep() { # keep NAME: copies $dir/NAME.png into LAPMERGE_SCREENSHOT_DIR when it is set
    [ -n "${LAPMERGE_SCREENSHOT_DIR:-}" ] && mkdir -p "$LAPMERGE_SCREENSHOT_DIR" &&
        cp "$dir/$1.png" "$LAPMERGE_SCREENSHOT_DIR/${prefix}_$1.png"
    true
}
