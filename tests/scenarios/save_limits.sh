#!/usr/bin/env bash
# The save at the edges of the machine: a file size limit, a read-only save, a link at the lock path
# and imports of what is no export. Each is told, with the save kept as it was.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir" 2> /dev/null; rm -rf "$dir"' EXIT
fail() { echo "$1"; shift; cat "$@" 2> /dev/null; exit 1; }

play() { printf '%s\n' "$@" | "$exe" --headless --save "$dir/save.db" --run -; }

# Under a file size limit the game is not killed: writing fails and the notice says why.
play "advance 5" "quit" > /dev/null 2>&1
set +e
(ulimit -f 24 && play "buy 1" "buy 1" "advance 900" "state" "quit") > "$dir/limit.out" 2> "$dir/limit.err"
status=$?
set -e
[ "$status" -le 1 ] || fail "the game died under a file size limit (status $status)" "$dir/limit.err"
grep -q '"cmd":"quit","ok":true' "$dir/limit.out" || fail "the game did not play on to its quit" "$dir/limit.out"
grep -q "file size limit" "$dir/limit.out" || fail "the notice does not name the limit" "$dir/limit.out"

# A link at the lock path is refused, and what it points to is left alone.
echo "the player's notes" > "$dir/notes.txt"
ln -s "$dir/notes.txt" "$dir/linked.db.lock"
set +e
echo "state" | "$exe" --headless --save "$dir/linked.db" --run - > /dev/null 2> "$dir/link.err"
status=$?
set -e
[ "$status" -eq 4 ] && grep -q "symbolic link" "$dir/link.err" || fail "a linked lock file was used" "$dir/link.err"
[ "$(cat "$dir/notes.txt")" = "the player's notes" ] || fail "the lock overwrote the link's target"

# What is no export: a folder and an endless device, refused with status 6.
mkdir "$dir/folder"
for input in "$dir/folder" /dev/zero; do
    set +e
    timeout 60 "$exe" --save "$dir/save.db" save import "$input" 2> "$dir/import.err"
    status=$?
    set -e
    [ "$status" -eq 6 ] && grep -q "the save is unchanged" "$dir/import.err" ||
        fail "save import $input was not refused (status $status)" "$dir/import.err"
done

# A save the player made read-only is played, with a notice that progress will not be kept. Root
# may write anything, so the game is run as an ordinary user there.
as_player=()
ro_game=("$exe")
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv > /dev/null || { echo "save_limits: ok (no setpriv for the read-only case)"; exit 0; }
    as_player=(setpriv --reuid 65534 --regid 65534 --clear-groups)
    chmod 755 "$dir"
    # The ordinary user may not reach into the build (a checkout in a private folder): it plays a
    # copy of the game and its resources in the test's own folder.
    mkdir "$dir/game"
    ln "$exe" "$dir/game/lapmerge" 2> /dev/null || cp "$exe" "$dir/game/lapmerge"
    cp -r "$(dirname "$0")/../../resources" "$dir/game/resources"
    chmod -R a+rX "$dir/game"
    ro_game=("$dir/game/lapmerge" --resources "$dir/game/resources")
fi
mkdir "$dir/ro"
play "advance 5" "quit" > /dev/null 2>&1
cp "$dir/save.db" "$dir/ro/save.db"
chmod 444 "$dir/ro/save.db"
chmod 555 "$dir/ro"
printf 'advance 3\nstate\nquit\n' | "${as_player[@]}" "${ro_game[@]}" --headless --save "$dir/ro/save.db" --run - \
    > "$dir/ro.out" 2> "$dir/ro.err" || fail "a read-only save was not played" "$dir/ro.err"
grep -q "progress will not be kept" "$dir/ro.out" || fail "no read-only notice" "$dir/ro.out" "$dir/ro.err"
echo "save_limits: ok"
