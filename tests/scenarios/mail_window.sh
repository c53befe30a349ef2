#!/usr/bin/env bash
# The mail list, a mail with its attachment and the no-network warning in the window under a virtual
# X server, against a real lapmerge-server on loopback. Skips where no X server can start. With
# LAPMERGE_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
server=$(cd "$(dirname "$exe")/../server" && pwd)/lapmerge-server
dir=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
scenario="mail window"
prefix=mail
. "$here/lib/window.sh"

start_window "mail window" --clock "2026-12-22 08:00:00"
[ -x "$server" ] || fail "no lapmerge-server beside the game ($server)"

"$server" serve --listen 127.0.0.1:0 --threads 8 --db "$dir/server.db" > "$dir/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
    grep -q listening "$dir/server.log" 2>/dev/null && break
    sleep 0.05
done
port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$dir/server.log")
[ -n "$port" ] || fail "the server did not start: $(cat "$dir/server.log")"
# Mail goes only to an account the server has: racer-w makes its first contact here; the game then
# reads its mail by its id (the shots take nothing, so it needs no secret).
python3 -c 'import sys, urllib.request; urllib.request.urlopen("http://127.0.0.1:%s/account" % sys.argv[1], b"id_account=racer-w")' "$port" \
    > /dev/null || fail "the account racer-w could not be made"
"$server" --db "$dir/server.db" mail send --to racer-w --title "Race day" \
    --text "Thanks for racing with us! Here is a gift for the weekend." --attach "{'6':500,'5':20,'7':3}" > /dev/null
"$server" --db "$dir/server.db" mail send --to racer-w --title "Welcome" --text "Merge, race and earn." > /dev/null

setup='set IsFristGuideOver 1
set IdAccount racer-w'
for level in 2 3 4 5 6 7 8 9 10; do setup="$setup
set RoleUnlockHero $level"; done
# The back key puts the new level's celebration away before it brings its sponsor break.
setup="$setup
advance 0.1
advance 0.1
back
advance 6
net wait
advance 1
net wait
click main:EmailButton
advance 0.3
net wait
advance 0.5"
for shot in list content; do
    rm -f "$dir/save.db"*
    case $shot in
        list) extra='' ;;
        content) extra='click view:EmailView/emailScrollView/0
advance 0.3
net wait
advance 0.5' ;;
    esac
    printf '%s\n%s\nstate\n' "$setup" "$extra" > "$dir/$shot.run"
    shoot "$shot" 12 --clock "2026-12-22 08:00:00" --skip-guide --server "http://127.0.0.1:$port" \
        --run "$dir/$shot.run" || fail "the $shot run failed"
    grep -q '"ok":false' "$dir/$shot.out" && fail "a command of the $shot run failed: $(grep '"ok":false' "$dir/$shot.out")"
    keep "$shot"
    read -r r g b n < <(stats "$dir/$shot.png" 0.2 0.3 0.8 0.7)
    [ "$n" -gt 20 ] || fail "the $shot panel shows nothing ($n colours)"
done
grep -q '"EmailView"' "$dir/list.out" || fail "the mail list did not open"
grep -q '"EmailContentView"' "$dir/content.out" || fail "the mail did not open over the list"
cmp -s "$dir/list.png" "$dir/content.png" && fail "the list and the mail shots are the same"

# No server answers at that address: after a minute the warning covers the game.
rm -f "$dir/save.db"*
printf 'set IsFristGuideOver 1\nadvance 75\nstate\n' > "$dir/offline.run"
shoot offline 76 --clock "2026-12-22 08:00:00" --skip-guide --server "http://127.0.0.1:9" \
    --run "$dir/offline.run" || fail "the offline run failed"
keep offline
grep -q '"noNetworkWarning":true' "$dir/offline.out" || fail "the no-network warning did not show"
echo "mail window: the mail list, a mail with its attachment and the no-network warning shown"
