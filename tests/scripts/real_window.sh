# The real window opens, and a key pressed in it changes the picture.
set -euo pipefail
[[ ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' bash "$0"
source tests/support/window.sh

open_game
reach_player_select
if shows $GO_BUTTON; then
    echo "a player has joined before any key was pressed"
    exit 1
fi
repeat_until $GO_BUTTON xdotool key space
