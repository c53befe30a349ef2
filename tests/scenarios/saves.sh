#!/usr/bin/env bash
# The save from outside the game: a second copy on a save in use is refused, a directory at the
# save path is refused and left alone, a damaged save is set aside and the game goes on from its
# newest backup (or with what it still yields), and a save carries over as exported text.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$dir"' EXIT

# A first copy that keeps the save open while it waits for its standard input.
mkfifo "$dir/in"
"$exe" --headless --save "$dir/save.db" --run - < "$dir/in" > "$dir/first.out" &
holder=$!
exec 3> "$dir/in"
echo "advance 1" >&3
for _ in $(seq 100); do [ -s "$dir/first.out" ] && break; sleep 0.1; done
set +e
echo "state" | "$exe" --headless --save "$dir/save.db" --run - > "$dir/second.out" 2> "$dir/second.err"
status=$?
set -e
[ "$status" -ne 0 ] || { echo "a second copy on a save in use was not refused"; exit 1; }
grep -q "in use by another copy" "$dir/second.err" || { cat "$dir/second.err"; exit 1; }
[ ! -s "$dir/second.out" ] || { echo "the second copy played"; cat "$dir/second.out"; exit 1; }
echo "quit" >&3
exec 3>&-
wait "$holder"
holder=

# Once the first copy has ended, the save opens again.
echo "state" | "$exe" --headless --save "$dir/save.db" --run - > "$dir/third.out"
grep -q '"opened":"opened"' "$dir/third.out" || { cat "$dir/third.out"; exit 1; }

# A directory at the save path.
mkdir -p "$dir/folder.db/inside"
set +e
echo "state" | "$exe" --headless --save "$dir/folder.db" --run - > /dev/null 2> "$dir/folder.err"
status=$?
set -e
[ "$status" -ne 0 ] && grep -q "is a directory" "$dir/folder.err" || { cat "$dir/folder.err"; exit 1; }
[ -d "$dir/folder.db/inside" ] && [ ! -e "$dir/folder.db.corrupt" ] || { echo "the directory was moved"; exit 1; }

# A save cut short: set aside, and the game goes on from the newest backup (every quit left one).
size=$(stat -c %s "$dir/save.db")
truncate -s $((size * 2 / 3)) "$dir/save.db"
echo "state" | "$exe" --headless --save "$dir/save.db" --run - > "$dir/cut.out" 2> "$dir/cut.err"
grep -q '"opened":"restored"' "$dir/cut.out" && grep -q "goes on from the backup" "$dir/cut.err" &&
    [ -f "$dir/save.db.corrupt" ] || { cat "$dir/cut.out" "$dir/cut.err"; exit 1; }
# With no backup left, what the damaged file still yields is carried over.
rm -f "$dir"/save.db.backup.*
size=$(stat -c %s "$dir/save.db")
truncate -s $((size * 2 / 3)) "$dir/save.db"
echo "state" | "$exe" --headless --save "$dir/save.db" --run - > "$dir/cut.out" 2> "$dir/cut.err"
grep -q '"opened":"recovered"' "$dir/cut.out" && grep -q "readable entries carried over" "$dir/cut.err" &&
    [ -f "$dir/save.db.corrupt.1" ] || { cat "$dir/cut.out" "$dir/cut.err"; exit 1; }
# Export and import: a damaged text changes nothing, a good one replaces the save after a backup.
"$exe" --save "$dir/save.db" save export "$dir/save.txt" > /dev/null
sed '$ s/]$/,]/' "$dir/save.txt" > "$dir/bad.txt"
set +e
"$exe" --save "$dir/other.db" save import "$dir/bad.txt" 2> "$dir/bad.err"
status=$?
set -e
[ "$status" -eq 6 ] && grep -q "checksum" "$dir/bad.err" && [ ! -s "$dir/other.db" ] ||
    { echo "a damaged import was not refused"; cat "$dir/bad.err"; exit 1; }
"$exe" --save "$dir/other.db" save import "$dir/save.txt" > "$dir/import.out"
echo "state" | "$exe" --headless --save "$dir/other.db" --run - > "$dir/other.out" 2> /dev/null
gold=$(grep -o '"RoleName":"[^"]*"' "$dir/cut.out")
[ -n "$gold" ] && grep -q "$gold" "$dir/other.out" || { echo "the import did not carry the player"; exit 1; }
# The bot's report keeps every row made before a kill.
"$exe" --bot --hours 2 --seed 4 --report "$dir/report.csv" 2> /dev/null &
bot=$!
for _ in $(seq 600); do [ "$(wc -l 2> /dev/null < "$dir/report.csv" || echo 0)" -ge 3 ] && break; sleep 0.1; done
kill -9 "$bot" 2> /dev/null || true
wait "$bot" 2> /dev/null || true
[ "$(wc -l < "$dir/report.csv")" -ge 3 ] || { echo "the report lost its rows on a kill"; cat "$dir/report.csv"; exit 1; }
echo "saves: ok"
