#!/usr/bin/env bash
# Writes the screenshots of docs/screenshots/: a fresh game, a merge in flight, a lap payment, and
# the bot's one-hour and six-hour saves, each at the seven window shapes: 450 x 800, 720 x 1280,
# 390 x 844, 300 x 900 (narrow), 1280 x 720, 1920 x 1080 and 1000 x 450 (wide and low).
# Usage: docs/make_screenshots.sh [path/to/lapmerge]   (needs xvfb-run without a display)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:-$here/../build/app/lapmerge}
out=$here/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
clock=(--clock "2026-12-22 08:00:00" --seed 7)
run() { xvfb-run -a -s "-screen 0 2000x1400x24" "$exe" "$@" > /dev/null 2>&1; }

# The bot's saves, played headless.
"$exe" --headless --bot --hours 1 --save "$work/hour1.db" --report /dev/null "${clock[@]}" > /dev/null
"$exe" --headless --bot --hours 6 --save "$work/hour6.db" --report /dev/null "${clock[@]}" > /dev/null

# The console runs one line a frame (an advance plays its time at once), so the drag lands about
# ten frames in and the sparks of the merge are still flying at 0.45 s. Level 2 counts as reached
# already (its celebration put away with the back key), so the merge is not covered by it.
printf 'advance 1\nset RoleUnlockHero 2\nadvance 0.1\nadvance 0.1\nback\nclick main:buy\nadvance 1\nclick main:buy\nadvance 1\nclick main:buy\nadvance 1\ntap slot:3\nadvance 2\ndrag slot:1 slot:2\n' > "$work/merge"
for size in 450x800 720x1280 390x844 300x900 1280x720 1920x1080 1000x450; do
    rm -f "$work/fresh.db" "$work/merge.db"
    run --size "$size" --save "$work/fresh.db" "${clock[@]}" --screenshot "$out/fresh-$size.png" --after 3
    run --size "$size" --save "$work/merge.db" "${clock[@]}" --skip-guide --run "$work/merge" --screenshot "$out/merge-$size.png" --after 0.45
    for save in hour1 hour6; do
        cp "$work/$save.db" "$work/$save-$size.db"
        run --size "$size" --save "$work/$save-$size.db" "${clock[@]}" --screenshot "$out/$save-$size.png" --after 4
    done
done
# A lap payment: the one-hour save's track, caught while a "+amount" rises from the finish line.
cp "$work/hour1.db" "$work/lap.db"
run --save "$work/lap.db" "${clock[@]}" --screenshot "$out/lap-450x800.png" --after 7.7
# The statistics page over the six-hour save.
printf 'advance 1\nclick main:role\nadvance 0.5\nclick view:InfomationPageView/statsButton\nadvance 0.5\n' > "$work/stats"
cp "$work/hour6.db" "$work/stats.db"
run --save "$work/stats.db" "${clock[@]}" --skip-guide --run "$work/stats" --screenshot "$out/statistics-450x800.png" --after 3
echo "screenshots in $out"
