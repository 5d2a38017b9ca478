#!/bin/bash
# at-rest.sh BUILD: the CPU that the real game takes at rest, beside the floor, `sudsworth-bench --floor`,
# which shows one full-screen picture 60 times a second with the same renderer. Each is measured as the
# process's CPU over 10 s, on a display of its own with no input, in three rounds by turns; the home screen,
# the level list and the living room come one after the other in one run of the game. Prints percentages of
# one core. Points are the game's: y up.
set -euo pipefail

build=$(readlink -f "${1:-build/release}")
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
seconds=10

# cpu PID: the process's user and system time so far, in clock ticks.
cpu() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# measure PID: its share of one core, in percent, over the next ten seconds.
measure() {
    local before after
    before=$(cpu "$1")
    sleep "$seconds"
    after=$(cpu "$1")
    echo $(((after - before) * 100 / ($(getconf CLK_TCK) * seconds)))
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$folder" -noreset 3>"$folder/display" &
await "the display" test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

echo "round floor home list level"
for round in 1 2 3; do
    "$build/sudsworth-bench" --floor &
    floor=$!
    sleep 2
    floor_cpu=$(measure "$floor")
    kill -KILL "$floor"
    wait "$floor" || true

    "$build/sudsworth" --data "$folder/data$round" 2>"$folder/log" &
    game=$!
    await "the play button" shows 674 249 'r > 235 && g > 235 && b > 235'
    sleep 3
    home_cpu=$(measure "$game")
    click 674 249
    await "the living room's card" shows 643 473 'r > 220 && g < 160 && b < 150'
    sleep 3
    list_cpu=$(measure "$game")
    click 620 538
    await "the dustbin" shows 900 108 'g > r + 40 && g > b + 40'
    sleep 5
    level_cpu=$(measure "$game")
    kill "$game"
    wait "$game" || true
    echo "$round $floor_cpu $home_cpu $list_cpu $level_cpu"
done
