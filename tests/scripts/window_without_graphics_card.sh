# On a display that no graphics card draws, left to choose, the game sends the window what changed, and no
# rasterizer that it turned down stays behind in it with its threads.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

said=$(mktemp)
RENDER_DRIVER='' open_game --verbose 2>"$said"
reach_player_select
repeat_until $GO_BUTTON xdotool key space
if grep 'drawing through it' "$said"; then
    echo "the game draws through a renderer on the processor"
    exit 1
fi
if grep -q -e llvmpipe -e softpipe "/proc/$game/task/"*/comm; then
    echo "a rasterizer's threads run in the game"
    exit 1
fi
rm "$said"
