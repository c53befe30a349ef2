#!/usr/bin/env bash
# Runs tools/rename-names and tools/check-spelling over a small tree made here: the rename mends
# names, comments, files and #include lines, keeps every string, keeps a name a JSON macro turns
# into a key, refuses a clash, and changes nothing the second time; the check finds a bad name
# and lets a fixed spelling stand in a string. Usage: names.sh SOURCE_ROOT
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The odd spellings are put together here, so this file passes the spelling check itself.
dim="Di""mond"
raw="Raw""erd"
fri="Fri""st"
def="Defini""ion"

mkdir -p "$work/tools" "$work/game/modules/x" "$work/tests" "$work/resources"
cp -r "$src/tools/names" "$src/tools/rename-names" "$src/tools/check-spelling" "$work/tools/"
cat >"$work/game/modules/x/Unlock${def}.h" <<EOF
#pragma once
// gain${raw} is paid on every lap; the save key "is${fri}GuideOver" keeps its spelling.
struct Unlock${def}
{
    static constexpr const char* Key = "is${fri}GuideOver";
    long Role${dim}() const { return role${dim}; }
    long role${dim} = 0;
    double gain${raw} = 1;
    void Is${fri}GuideOver();
    int IsFirstGuideOver = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Unlock${def}, role${dim})
EOF
cat >"$work/game/modules/x/User.cpp" <<EOF
#include "game/modules/x/Unlock${def}.h"
long Use(const Unlock${def}& u) { return u.Role${dim}() + static_cast<long>(u.gain${raw}); }
const char* Name() { return "Unlock${def}"; }
EOF
echo 'file(GLOB X game/modules/x/*.cpp)' >"$work/CMakeLists.txt"
cp -r "$work/game" "$work/before"

status=0
fail() {
    echo "$1"
    status=1
}

if bash -c "cd '$work' && tools/check-spelling ." >"$work/spell.txt" 2>&1; then
    fail "the spelling check passed names spelt $raw and $dim"
fi
grep -q "$raw ==> Reward" "$work/spell.txt" || fail "the spelling check did not name $raw"
if grep -q "is${fri}GuideOver" "$work/spell.txt"; then fail "the spelling check refused a fixed spelling in a string"; fi

(cd "$work" && python3 tools/rename-names .) >"$work/rename.txt" 2>&1 || fail "rename-names failed: $(cat "$work/rename.txt")"
h="$work/game/modules/x/UnlockDefinition.h"
[ -f "$h" ] || fail "the header was not renamed"
[ ! -e "$work/game/modules/x/Unlock${def}.h" ] || fail "the old header is still there"
grep -q '#include "game/modules/x/UnlockDefinition.h"' "$work/game/modules/x/User.cpp" || fail "the include did not follow"
grep -q 'long RoleDiamond() const' "$h" || fail "the getter was not renamed"
grep -q 'double gainReward' "$h" || fail "the member was not renamed"
grep -q '// gainReward is paid' "$h" || fail "the comment was not mended"
grep -q "\"is${fri}GuideOver\"" "$h" || fail "a string literal changed"
grep -q "return \"Unlock${def}\"" "$work/game/modules/x/User.cpp" || fail "a string literal changed in User.cpp"
grep -q "NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UnlockDefinition, role${dim})" "$h" && grep -q "long role${dim} = 0;" "$h" ||
    fail "a member named by a JSON macro was renamed (it is the JSON key)"
grep -q "void Is${fri}GuideOver();" "$h" || fail "a rename onto a name in use was made"
grep -q "kept Is${fri}GuideOver: 'IsFirstGuideOver' already names something" "$work/rename.txt" ||
    fail "the refused rename was not reported"

cp -r "$work/game" "$work/once"
(cd "$work" && python3 tools/rename-names .) >"$work/again.txt" 2>&1
diff -r "$work/once" "$work/game" >/dev/null || fail "a second run changed the tree again"
grep -q "changed 0 files, moved 0" "$work/again.txt" || fail "a second run reported changes: $(tail -1 "$work/again.txt")"

[ $status -eq 0 ] || { cat "$work/spell.txt" "$work/rename.txt"; }
exit $status
