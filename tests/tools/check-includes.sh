#!/usr/bin/env bash
# Runs the include check over a tree that breaks each of its rules once and expects every break
# reported. Usage: check-includes.sh CHECK TREE
set -uo pipefail
check=$1
tree=$2

if out=$(bash "$check" "$tree" 2>&1); then
    echo "the check passed a tree full of wrong includes:"
    echo "$out"
    exit 1
fi
status=0
for want in "engine/core/Reaches.h includes game/core/Event.h" \
    "game/core/Upward.h includes SDL2/SDL.h" \
    "game/core/Upward.h includes game/player/Model.h: core sits below player" \
    "game/ui/View.h includes game/board/Fine.h: ui sits below board" \
    "game/board/Fine.h includes game/boot/Boot.h: board sits below boot" \
    "modules/a and modules/b include each other" \
    "game/economy/rules/Rule.h includes game/config/Table.h: economy/rules sits below config" \
    "game/modules/reward/Reward.h includes game/modules/a/A.h: modules/reward sits below modules/a"; do
    if ! grep -qF "$want" <<<"$out"; then
        echo "not reported: $want"
        status=1
    fi
done
# A lower layer's include is fine, a sub-layer's too.
if grep -qF "Fine.h includes game/ui/View.h" <<<"$out" || grep -qF "Table.h includes" <<<"$out"; then
    echo "reported an include that points downwards"
    status=1
fi
[ $status -eq 0 ] || echo "$out"
exit $status
