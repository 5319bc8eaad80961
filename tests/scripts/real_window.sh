# The real window opens, and a key pressed in it changes the picture.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

open_game
reach_player_select
if shows $GO_BUTTON; then
    echo "a player has joined before any key was pressed"
    exit 1
fi
repeat_until $GO_BUTTON xdotool key space
