#!/usr/bin/env bash
# Plays a replay script in the real game, in a real window and in real time, with xdotool for hands.
# Needs an X display of its own: xvfb-run -a -s '-screen 0 1400x1000x24' scripts/play_in_window.sh SCRIPT [WIDTH HEIGHT]
#
# `expect key` is checked against the real game's save file. The replay tool plays along, to say where pictures are.
set -euo pipefail
bin=$(dirname "$(readlink -f "$0")")/../build/bin
script=$1 width=${2:-1280} height=${3:-720}
# The save lives in memory where it can: a take waits for its save to reach the disk, and on a busy disk that stalls
# the game for longer than the frames it catches up, so it would fall behind the script's clock.
scratch=$(mktemp -d -p "$( [[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

{ grep '^set ' "$script" || true; } | "$bin/replay" --save "$scratch/save" -
SDL_AUDIODRIVER=dummy "$bin/quillmora" --save "$scratch/save" &
game=$!
coproc twin { "$bin/replay" -; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillmora$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height" windowfocus "$window"

# Takes a PLACE off the front of $rest, and sets x and y to its pixel of the window.
take_place() {
    if [[ $rest == \"* ]]; then
        local picture=${rest#\"} said
        rest=${picture#*\"} picture=${picture%%\"*}
        echo dump >&"${twin[1]}"
        while read -r _ said <&"${twin[0]}" && [[ $said != end ]]; do
            [[ $said != "node \"$picture\" "* ]] || read -r x y _ <<<"${said##*\"}"
        done
    else
        read -r x y rest <<<"$rest"
    fi
    rest=${rest# } x=$((x * width / 1024)) y=$(((768 - y) * height / 768))
}

while read -r line <&3; do
    read -r command rest <<<"${line%%#*}"
    case $command in
        wait) sleep "$rest" 0.1 ;;
        tap) take_place && xdotool mousemove $x $y mousedown 1 sleep 0.03 mouseup 1 ;;
        drag)
            take_place && from_x=$x from_y=$y && take_place
            moves=()
            for i in {1..20}; do
                moves+=(sleep 0.017 mousemove $((from_x + (x - from_x) * i / 20)) $((from_y + (y - from_y) * i / 20)))
            done
            xdotool mousemove $from_x $from_y mousedown 1 "${moves[@]}" sleep 0.017 mouseup 1
            ;;
        # The game asks for text only once the tap has reached it; keys typed before that are no text.
        type) xdotool sleep 0.1 type -- "${rest//\"/}" ;;
        enter) xdotool key Return ;;
        back) xdotool key Escape ;;
        shot) import -window "$window" "${rest//\"/}" ;;
        expect)
            read -r kind key value <<<"$rest"
            if [[ $kind == key ]]; then
                saved() { grep -qxF "\"$key\" $value" "$scratch/save"; }
                saved || { sleep 2 && saved; } || {
                    echo "$script: $line does not hold; the save holds:" >&2 && cat "$scratch/save" >&2 && exit 1
                }
            fi
            ;;
    esac
    echo "$line" >&"${twin[1]}"
done 3<"$script"

kill $game # which SDL takes as closing the window
wait $game
echo "$script was played to its end at $width x $height"
