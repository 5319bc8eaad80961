# Drives the real window with xdotool. Places are in game pixels; the window must be a wide one.

# The game draws with SDL's software renderer, the same on every machine, unless RENDER_DRIVER names another; with
# RENDER_DRIVER empty it chooses for itself.
open_game() { # OPTION...
    folder=$(mktemp -d)
    (
        if [[ ${RENDER_DRIVER-software} ]]; then export SDL_RENDER_DRIVER=${RENDER_DRIVER-software}; else unset SDL_RENDER_DRIVER; fi
        SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} PATH=$PATH:build/release/bin exec gelatrix --save-dir "$folder" "$@"
    ) &
    game=$!
    trap 'kill $game; wait $game; rm -rf "$folder"' EXIT
    until window=$(xdotool search --onlyvisible --name 'Gelatrix 3'); do
        kill -0 $game 2>/dev/null || { echo "the game ended before its window opened"; exit 1; }
        sleep 0.3
    done
    xdotool windowfocus "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

across() { echo $((WIDTH / 2 + ($1 - 275) * HEIGHT / 550)); }
down() { echo $(($1 * HEIGHT / 550)); }
click() { xdotool mousemove --window "$window" "$(across "$1")" "$(down "$2")" click 1; }

shows() { # X Y COLOUR
    [[ $(import -window "$window" -crop "1x1+$(across "$1")+$(down "$2")" -depth 8 txt:-) == *"#$3"* ]]
}

repeat_until() { # X Y COLOUR COMMAND...
    for _ in $(seq 60); do
        shows "$1" "$2" "$3" && return
        "${@:4}"
        sleep 1
    done
    echo "the pixel at $1, $2 never became $3"
    exit 1
}

CARD='30 300 FFF4D2' GO_BUTTON='100 410 58C463'

# The vanilla splat has the cards' colour, so it counts only if it stays.
reach_player_select() {
    until repeat_until $CARD click 275 320 && sleep 3 && shows $CARD; do :; done
}

reach_level_select() {
    reach_player_select
    repeat_until $GO_BUTTON xdotool key space
    sleep 1
    click 140 405
    sleep 4
}
