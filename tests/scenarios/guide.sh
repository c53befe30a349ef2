#!/usr/bin/env bash
# A new player led through the first guide by following the console's state.guide alone, with a
# relaunch in the middle; the guide then ends for good and the board is kept.
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 "$here/lib/follow_guide.py" "$exe" "$dir/save.db"
