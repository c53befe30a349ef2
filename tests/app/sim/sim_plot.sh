#!/usr/bin/env bash
# A short run of lapmerge-sim writes its CSV and its PNG plot, the same rows whether its players play
# side by side or one after the other; a broken table copy is refused before any play with the
# table named.
set -euo pipefail
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$sim" --strategy attentive,idle --hours 0.05 --csv "$dir/rows.csv" --plot "$dir/plot.png"
head -n 1 "$dir/rows.csv" | grep -qx "strategy,minute,gold,income_per_sec,highest_level,player_level,diamonds,laps,parked,running,online"
# Minutes 0 to 3 of each of the two players.
[ "$(grep -c '^attentive,' "$dir/rows.csv")" -eq 4 ]
[ "$(grep -c '^idle,' "$dir/rows.csv")" -eq 4 ]
# The two played side by side (the default) give the rows of the two played one after the other.
"$sim" --strategy attentive,idle --hours 0.05 --jobs 1 --csv "$dir/one-by-one.csv" 2> /dev/null
cmp "$dir/rows.csv" "$dir/one-by-one.csv"
[ "$(head -c 4 "$dir/plot.png" | tail -c 3)" = PNG ]
[ "$(stat -c %s "$dir/plot.png")" -gt 1000 ]

mkdir "$dir/tables"
printf 'id\thero_name\n1\n' > "$dir/tables/HeroAttributemain.txt"
if "$sim" --hours 0.01 --tables "$dir/tables" > "$dir/out.txt" 2> "$dir/err.txt"; then
    echo "a broken table was played" >&2
    exit 1
fi
grep -q "NewConfigs/HeroAttributemain" "$dir/err.txt"
echo "sim_plot: ok"
