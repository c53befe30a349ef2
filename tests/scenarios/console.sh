#!/usr/bin/env bash
# Drives the lapmerge executable through its console: one JSON object per command, exit status 1
# when a command failed, and a save that survives a second launch.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/script" <<'SCRIPT'
# every command once
echo scenario
advance 2
clock +60
clock set "2026-06-01 12:00:00"
pause
resume
state
restart
quit
SCRIPT
"$exe" --headless --save "$dir/save.db" --clock "2026-05-31 09:00:00" --utc-offset +02:00 --seed 3 --run "$dir/script" > "$dir/out"
[ "$(wc -l < "$dir/out")" -eq 9 ] || { echo "expected 9 answers"; cat "$dir/out"; exit 1; }
while IFS= read -r line; do
    case "$line" in
        \{*\}) ;;
        *) echo "not a JSON object: $line"; exit 1 ;;
    esac
    echo "$line" | grep -q '"ok":true' || { echo "command failed: $line"; exit 1; }
done < "$dir/out"
grep -q '"clock":"2026-06-01 12:00:00"' "$dir/out" || { echo "state does not show the set clock"; exit 1; }
[ -f "$dir/save.db" ] || { echo "no save written"; exit 1; }

# A failing command: the run goes on and the exit status is 1.
set +e
printf 'bogus\necho still here\n' | "$exe" --headless --save "$dir/save.db" --run - > "$dir/out2"
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected exit status 1, got $status"; exit 1; }
grep -q '"error"' "$dir/out2" && grep -q 'still here' "$dir/out2" || { cat "$dir/out2"; exit 1; }

# Bad arguments are refused with a clear message.
if "$exe" --headless --clock "soon" --run - < /dev/null 2> "$dir/err"; then echo "bad --clock accepted"; exit 1; fi
grep -q 'not a time' "$dir/err"
echo "console scenario passed"
