#!/usr/bin/env bash
# A headless game syncs with a real lapmerge-server on loopback, and a second device continuing the
# same account gets its progress and sees the mail the operator sent it.
set -euo pipefail
game=$1
server=$2
dir=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

LAPMERGE_ADMIN_TOKEN=online-test-token "$server" serve --listen 127.0.0.1:0 --threads 8 --db "$dir/server.db" \
    > "$dir/server.out" 2> "$dir/server.err" &
server_pid=$!
for _ in $(seq 100); do
    grep -q listening "$dir/server.out" 2>/dev/null && break
    sleep 0.05
done
port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$dir/server.out")
[ -n "$port" ] || { echo "the server did not start"; cat "$dir/server.err"; exit 1; }
url="http://127.0.0.1:$port"

fail() { echo "$1"; cat "$dir/out"; exit 1; }

# Device one: the first sync uploads its progress under its account.
cat > "$dir/one" <<'SCRIPT'
set IdAccount racer-1
set RoleGold 987654321987654321987654321
set RoleHistoryGold 987654321987654321987654321
advance 2
net wait
advance 2
net wait
state
SCRIPT
"$game" --headless --save "$dir/one.db" --server "$url" --run "$dir/one" > "$dir/out" || fail "device one failed"
grep -q '"IsNetTime":true' "$dir/out" || fail "device one never took the server clock"
"$server" --db "$dir/server.db" accounts > "$dir/accounts"
grep -q '"id_account":"racer-1"' "$dir/accounts" || { cat "$dir/accounts"; fail "no account racer-1 on the server"; }
grep -q '"coin":"987654321987654321987654321"' "$dir/accounts" || { cat "$dir/accounts"; fail "the coins did not arrive whole"; }

# The operator sends racer-1 a mail with an attachment.
"$server" --db "$dir/server.db" mail send --to racer-1 --title "Race day" --text "A gift" --attach "{'6':500,'5':20}" \
    > /dev/null

# The account's secret, made by the server at device one's first contact, is kept in its save.
secret=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = ?", ("AccountSecret",)).fetchone()[0])' "$dir/one.db")
[ ${#secret} -ge 32 ] || fail "device one has no account secret"
grep -q "$secret" "$dir/out" "$dir/server.err" && fail "the account secret was shown or logged"

# Device two: a fresh save continues racer-1 by its secret, typed into the settings page's account
# field; the next 120-second sync takes the server's progress, and the mail check lights the flag.
cat > "$dir/two" <<SCRIPT
advance 2
net wait
click main:role
advance 0.5
click view:InfomationPageView/settingToggle
advance 0.5
type view:InfomationPageView/accountInput $secret
click view:InfomationPageView/accountButton
advance 0.1
net wait
advance 0.1
get IdAccount
advance 120
net wait
advance 1
net wait
get RoleGold
get HasNewEmail
SCRIPT
"$game" --headless --skip-guide --save "$dir/two.db" --server "$url" --run "$dir/two" > "$dir/out" \
    || fail "device two failed"
grep -q '"name":"IdAccount","ok":true,"value":"racer-1"' "$dir/out" || fail "device two did not continue racer-1 by its secret"
grep -q '"value":"987654321987654321987654321"' "$dir/out" || fail "device two did not get the progress"
grep -q "$secret" "$dir/out" && fail "the account secret was shown"
grep -q '"name":"HasNewEmail","ok":true,"value":true' "$dir/out" || fail "device two did not see the new mail"

# Device two opens the mail as a player would (the mail button comes with vehicle level 10), reads
# it and takes its attachment; the server then has it as done.
{
    echo "set IsFristGuideOver 1"
    for level in 2 3 4 5 6 7 8 9 10; do echo "set RoleUnlockHero $level"; done
    cat <<'SCRIPT'
advance 6
net wait
get RoleDimond
click main:EmailButton
advance 0.2
net wait
advance 0.1
inspect view:EmailView
click view:EmailView/emailScrollView/0
advance 0.2
net wait
inspect view:EmailContentView
click view:EmailContentView/rewardButton
advance 0.2
net wait
advance 0.1
net wait
get RoleDimond
inspect view:EmailView
SCRIPT
} > "$dir/read"
"$game" --headless --skip-guide --save "$dir/two.db" --server "$url" --run "$dir/read" > "$dir/out" \
    || fail "device two could not read its mail"
python3 - "$dir/out" <<'CHECK' || fail "the mail was not read and taken as a player would"
import json, sys
answers = [json.loads(line) for line in open(sys.argv[1])]
dimonds = [a["value"] for a in answers if a.get("name") == "RoleDimond"]
lists = [a for a in answers if a.get("cmd") == "inspect" and a["fields"].get("emailScrollView")]
mail = [a for a in answers if a.get("cmd") == "inspect" and "titleText" in a.get("fields", {})][0]["fields"]
assert len(lists[0]["fields"]["emailScrollView"]["rows"]) == 1, lists[0]
assert mail["titleText"]["text"] == "Race day" and mail["contentText"]["text"] == "A gift", mail
assert mail["rewardArea"]["active"] and len(mail["rewardScrollView"]["rows"]) == 2, mail
assert dimonds[1] == dimonds[0] + 20, dimonds
assert len(lists[-1]["fields"]["emailScrollView"]["rows"]) == 0, lists[-1]
assert lists[-1]["fields"]["noEmailNotice"]["active"], lists[-1]
CHECK
"$server" --db "$dir/server.db" mail list --to racer-1 > "$dir/mail"
grep -q '"status":2' "$dir/mail" || { cat "$dir/mail"; fail "the server does not have the mail as done"; }
grep -q "$secret" "$dir/out" "$dir/server.err" && fail "the account secret was shown or logged"

# Offline: with no server set nothing reaches out and nothing is logged about it.
"$game" --headless --save "$dir/three.db" --run <(printf 'advance 130\nstate\n') > "$dir/out" 2> "$dir/err"
grep -q '"serverSet":false' "$dir/out" || fail "a run without a server has a server"
grep -q '"exchanges":0' "$dir/out" || fail "a run without a server made requests"
if grep -qi 'NET\|服务器' "$dir/err"; then cat "$dir/err"; fail "a run without a server logged about it"; fi
echo "online: ok"
