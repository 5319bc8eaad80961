# On a display that no graphics card draws, left to choose or asked for a render driver that SDL does not have, the
# game sends the window what changed, and no rasterizer that it turned down stays behind in it with its threads. An
# unknown name gets one line that says so.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

said=$(mktemp)
trap 'rm -f "$said"' EXIT
failures=0
for driver in '' sofware ' '; do
    (
        RENDER_DRIVER=$driver open_game --verbose 2>"$said"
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
        unknown=$(grep -c 'no render driver named' "$said" || true)
        if [[ $unknown != $([[ $driver ]] && echo 1 || echo 0) ]]; then
            echo "$unknown lines say that the render driver is unknown"
            exit 1
        fi
    ) || { echo "with SDL_RENDER_DRIVER='$driver': failed"; failures=$((failures + 1)); }
done
exit $((failures > 0))
