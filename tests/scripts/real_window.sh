# The real window opens, and a key pressed in it changes the picture.
set -euo pipefail
[[ ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' bash "$0"

folder=$(mktemp -d)
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy gelatrix --save-dir "$folder" --verbose 2>"$folder/log" &
game=$!
trap 'kill $game; rm -rf "$folder"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Gelatrix 3')
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Places are in game pixels, of which the window shows 550 down, around the middle of the view.
across() { echo $((WIDTH / 2 + ($1 - 275) * HEIGHT / 550)); }
down() { echo $(($1 * HEIGHT / 550)); }
click() { xdotool mousemove --window "$window" "$(across "$1")" "$(down "$2")" click 1; }
shows() { # X Y COLOUR
    import -window "$window" -crop "1x1+$(across "$1")+$(down "$2")" -depth 8 txt:- | grep -q "#$3"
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

cream=FFF4D2 go_button=58C463
repeat_until 30 300 $cream click 275 320 # through the title and Play, to the first player's card
shows 100 410 $go_button && exit 1
repeat_until 100 410 $go_button xdotool key space
