#!/bin/bash
# at-rest.sh BUILD [SHOTS]: the CPU that the real game takes at rest on each of its screens, beside the floor,
# `sudsworth-bench --floor`, which shows one full-screen picture 60 times a second with the same renderer,
# with as many threads drawing it as a bare program would get.
# Each is measured as the process's CPU over 10 s, on a display of its own with no input, in three rounds by
# turns. In each round one run of the game goes by mouse from the home screen to the level list and into
# each of the twelve levels, coming back by the house button's popup; over the first level it also opens
# the popup of the grid button. Prints percentages of one core, and each over its round's floor. If SHOTS is
# given, the display as each screen was measured is kept there, as an X window dump. Points are the game's:
# y up.
set -euo pipefail

build=$(readlink -f "${1:-build/release}")
shots=${2:-}
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
seconds=10
screens=(home list 1 2 3 4 5 6 7 8 9 10 11 12 exit-popup grid-popup)

# cpu PID: the process's user and system time so far, in clock ticks.
cpu() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# measure PID NAME: its share of one core, in percent, over the next ten seconds, into cpu_of[NAME].
declare -A cpu_of
measure() {
    local before after
    before=$(cpu "$1")
    sleep "$seconds"
    after=$(cpu "$1")
    cpu_of[$2]=$(awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.1f", t * 100 / (hz * s) }')
    [[ -z $shots ]] || cp "$folder/Xvfb_screen0" "$shots/$2.xwd"
}

# shows X Y CONDITION: whether that pixel's r, g and b meet the condition, as first_chore.sh reads it.
shows() {
    local screen=$folder/Xvfb_screen0 r g b
    read -r b g r < <(od -An -tu1 -N3 -j $(($(stat -c %s "$screen") - 4 * (1024 * $2 - $1))) "$screen")
    (($3))
}

await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || { echo "Waited in vain for $1." >&2; exit 1; }
        sleep 0.2
    done
}

click() {
    xdotool mousemove "$1" $((768 - $2)) mousedown 1 sleep 0.1 mouseup 1 mousemove 1023 0
}

# drag_up: moves the level list up by 400, slowly enough that it does not fling.
drag_up() {
    local y
    xdotool mousemove 800 $((768 - 150)) mousedown 1
    for y in $(seq 170 20 550); do xdotool mousemove 800 $((768 - y)) sleep 0.03; done
    xdotool sleep 0.5 mouseup 1 mousemove 1023 0
    sleep 1
}

on_list() {
    shows 643 473 'r > 220 && g < 160 && b < 150'
}

# open_level N: from the level list at its top, by the level's card. Rows of cards are 241 apart; the
# last three rows are brought up by two drags.
open_level() {
    local row=$((($1 - 1) / 2)) x=$((575 + 250 * (($1 - 1) % 2)))
    local y=$((547 - 241 * row))
    if ((row >= 3)); then
        drag_up
        drag_up
        y=$((y + 800))
    fi
    click "$x" "$y"
    sleep 6
}

# back_to_list: from a level, by the house button and the popup's yes.
back_to_list() {
    click 45 720
    sleep 2
    click 460 210
    await "the level list" on_list
    sleep 2
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$folder" -noreset 3>"$folder/display" &
await "the display" test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
[[ -z $shots ]] || mkdir -p "$shots"

echo "round floor ${screens[*]}"
for round in 1 2 3; do
    # A bare program leaves the rasteriser one thread a core.
    LP_NUM_THREADS=$(nproc) "$build/sudsworth-bench" --floor &
    floor=$!
    sleep 2
    measure "$floor" floor
    kill -KILL "$floor"
    wait "$floor" 2>/dev/null || true

    "$build/sudsworth" --data "$folder/data$round" 2>"$folder/log" &
    game=$!
    await "the play button" shows 674 249 'r > 235 && g > 235 && b > 235'
    sleep 3
    measure "$game" home
    click 674 249
    await "the level list" on_list
    sleep 3
    measure "$game" list
    for level in $(seq 12); do
        open_level "$level"
        measure "$game" "$level"
        if ((level == 1)); then
            click 215 720
            sleep 2
            measure "$game" grid-popup
            click 864 650
            sleep 1
            click 45 720
            sleep 2
            measure "$game" exit-popup
            click 560 210
            sleep 1
        fi
        back_to_list
    done
    kill "$game"
    wait "$game" || true
    line="$round ${cpu_of[floor]}"
    for screen in "${screens[@]}"; do line+=" ${cpu_of[$screen]}"; done
    echo "$line"
    line="over-floor -"
    for screen in "${screens[@]}"; do
        line+=" $(awk -v a="${cpu_of[$screen]}" -v b="${cpu_of[floor]}" 'BEGIN { printf "%.2f", a / b }')"
    done
    echo "$line"
done
