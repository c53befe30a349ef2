#!/usr/bin/env bash
# Writes docs/gallery/: every screen at 450 x 800 and 1280 x 720 in English, and the main page, the
# shop and the settings page in Chinese, each over the same game (vehicle level 12, player level 10).
# Usage: docs/gallery/make_gallery.sh [path/to/lapmerge]   (needs xvfb-run without a display)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:-$here/../../build/app/lapmerge}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

setup='set IsFristGuideOver 1
advance 1
set RoleUnlockHero 12
set RoleLevel 10
set RoleGold 100000000
set RoleDimond 500
advance 1
back
back
advance 0.5
buy 3
buy 3
buy 5
advance 1
click ui:Mask/AdOverlay/Interstitial/SkipButton
advance 0.5
back
advance 0.5'
profile='click main:role
advance 0.5'
settings="$profile
click view:InfomationPageView/settingToggle
advance 0.3"
declare -A screens=(
    [main]='advance 0.5'
    [shop]='click main:ShopButton
advance 0.5'
    [shop-equipment]='click main:ShopButton
advance 0.5
click view:ShopView/m_ToggleShopEquip
advance 0.3'
    [speed-up]='click main:SpeedButton
advance 0.5'
    [tasks]='click main:TaskButton
advance 0.5'
    [lucky-wheel]='click main:TurntableButton
advance 0.5'
    [rank]='click main:RankButton
advance 1'
    [boosts]='click main:GainUpButton
advance 0.5'
    [time-props]='click main:TimeButton
advance 0.5'
    [diamonds]='click main:diamond
advance 0.5'
    [exchange]='click main:currency
advance 0.5'
    [profile]="$profile"
    [honour]="$profile
click view:InfomationPageView/honourToggle
advance 0.3"
    [settings]="$settings"
    [statistics]="$profile
click view:InfomationPageView/statsButton
advance 0.5"
    [rename]="$profile
click view:InfomationPageView/editNameButton
advance 0.5"
    [feedback]="$settings
click view:InfomationPageView/feedbackButton
advance 0.5"
    [offline-earnings]='tap slot:1
advance 2
pause
resume
advance 0.1
pause
clock +7200
resume
advance 1'
    [new-kart]='set RoleUnlockHero 13
advance 0.1
advance 3'
    [level-up]='set RoleLevel 11
advance 1'
    [reward-page]='reward Coins 5000
advance 0.5'
)

# One screenshot: the set-up and the screen's commands (one a frame), then a second more.
shoot() { # name size language
    local name=$1 size=$2 language=$3 script="$work/$1-$2-$3"
    printf '%s\n%s\n' "$setup" "${screens[$name]}" > "$script"
    local after
    after=$(awk '/^advance/ {t += $2} END {print t + NR / 60 + 1}' "$script")
    local out="$here/$name-$size.png"
    [ "$language" = zh ] && out="$here/$name-$size-zh.png"
    xvfb-run -a -s "-screen 0 1600x1200x24" "$exe" --save "$script.db" --clock "2026-12-22 08:00:00" --seed 7 \
        --skip-guide --language "$language" --size "$size" --run "$script" --screenshot "$out" --after "$after" \
        > /dev/null 2>&1
}

jobs=()
for name in "${!screens[@]}"; do
    for size in 450x800 1280x720; do
        jobs+=("$name $size en")
    done
done
for name in main shop settings; do
    jobs+=("$name 450x800 zh")
done
printf '%s\n' "${jobs[@]}" | xargs -P 3 -L 1 bash -c "$(declare -f shoot); $(declare -p screens setup work here exe); shoot \$0 \$1 \$2"
echo "gallery in $here"
