#!/bin/bash
# kiosk.sh PROGRAM: starts the game with --fullscreen on displays with no window manager, as on a kiosk, of
# two sizes and with both renderers, and checks that the game's picture reaches all four corners of the screen.
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    [[ -f $folder/log ]] && cat "$folder/log" >&2
    exit 1
}

# corner X Y: the r, g and b of a pixel of the screen, y down. The server keeps its screen in a file, which
# ends with the pixels.
corner() {
    local screen=$folder/Xvfb_screen0 r g b
    read -r b g r < <(od -An -tu1 -N3 -j $(($(stat -c %s "$screen") - 4 * (width * (height - $2) - $1))) "$screen")
    echo "$r $g $b"
}

# The sky above, the grass below.
shows_the_game() {
    local x r g b
    for x in 2 $((width - 3)); do
        read -r r g b < <(corner "$x" 2)
        ((b > 150 && b > r + 40)) || return
        read -r r g b < <(corner "$x" $((height - 3)))
        ((g > 100 && g > r && g > b)) || return
    done
}

for screen in 1280x1024 2560x1440; do
    width=${screen%x*}
    height=${screen#*x}
    for renderer in opengl software; do
        Xvfb -displayfd 3 -screen 0 "${screen}x24" -fbdir "$folder" -nolisten tcp -noreset 3>"$folder/display" \
            2>/dev/null &
        server=$!
        for _ in $(seq 100); do
            [[ -s $folder/display ]] && break
            sleep 0.1
        done
        DISPLAY=:$(<"$folder/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=$renderer \
            "$1" --fullscreen --data "$folder/data" >"$folder/log" 2>&1 &
        game=$!
        deadline=$((SECONDS + 60))
        until shows_the_game; do
            kill -0 "$game" 2>/dev/null || fail "On a kiosk of $screen, with $renderer, the game stopped."
            ((SECONDS < deadline)) || fail "On a kiosk of $screen, with $renderer, the corners do not show the game."
            sleep 0.5
        done
        kill "$game"
        wait "$game" || fail "On a kiosk of $screen, with $renderer, the game did not close cleanly."
        kill "$server"
        wait "$server" || true
        rm -f "$folder/display"
    done
done
