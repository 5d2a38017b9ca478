#!/bin/bash
# first_chore.sh PROGRAM: starts the real game on a display of its own and, with real mouse events, goes from
# the loading screen to the living room and throws its garbage away. It judges by what the screen shows.
# Points are the game's: y up.
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 180))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Waited in vain for $1."
        sleep 0.2
    done
}

# shows X Y CONDITION: whether that pixel's r, g and b meet the condition. The server keeps its screen in a
# file, which ends with the pixels.
shows() {
    local screen=$folder/Xvfb_screen0 r g b
    read -r b g r < <(od -An -tu1 -N3 -j $(($(stat -c %s "$screen") - 4 * (1024 * $2 - $1))) "$screen")
    (($3))
}

# steadily X Y CONDITION: the same for a second on end, so not in passing.
steadily() {
    for _ in 1 2 3 4 5; do
        shows "$@" || return
        sleep 0.2
    done
}

click() {
    xdotool mousemove "$1" $((768 - $2)) mousedown 1 sleep 0.1 mouseup 1
}

drag_to_bin() {
    xdotool mousemove "$1" $((768 - $2)) mousedown 1 sleep 0.1 mousemove 900 570 sleep 0.1 mousemove 935 582 \
        sleep 0.1 mouseup 1
}

toy_box_has_come() {
    steadily 900 108 'r > 240 && g > 240 && b > 225'
}

# A drag that comes while the game is still busy with the last piece is lost, so this may take a second round.
clear_the_floor() {
    for piece in 770,136 627,75 495,28 93,137 800,226 758,41 132,67 423,92 314,57 244,95; do
        toy_box_has_come && return
        drag_to_bin "${piece%,*}" "${piece#*,}"
        sleep 1.5
    done
    sleep 2
    toy_box_has_come
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$folder" -noreset 3>"$folder/display" &
await "the display" test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data "$folder/data" 2>"$folder/log" &
game=$!

await "the play button" steadily 674 249 'r > 235 && g > 235 && b > 235'
click 674 249
# The card's red number badge.
await "the living room's card" steadily 643 473 'r > 220 && g < 160 && b < 150'
click 620 538
await "the dustbin" steadily 900 108 'g > r + 40 && g > b + 40'
await "the toy box" clear_the_floor

kill "$game"
wait "$game" || fail "The game did not close cleanly."
grep -q '"LevelPlay1": 1' "$folder"/data/* || fail "The play count was not saved."
! grep asset "$folder/log" || fail "Files were missing."
