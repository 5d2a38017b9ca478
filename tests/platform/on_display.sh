#!/bin/bash
# on_display.sh WxH COMMAND...: runs the command on a virtual display of its own, of that size.
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/log" &
for _ in $(seq 100); do
    [[ -s $folder/display ]] && break
    sleep 0.1
done
[[ -s $folder/display ]] || { cat "$folder/log" >&2; echo "The display did not start." >&2; exit 1; }
DISPLAY=:$(<"$folder/display") "${@:2}"
